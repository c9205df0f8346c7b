/*
 * Measures a line with cairo: it selects the font on a throwaway one-pixel surface, asks for the
 * advance of the text and adds the letter spacing itself, since cairo's figure holds none.
 */
#include "cards/TextWidth.h"

#include <cairo.h>

#include <string>

namespace cards {

double textWidth(std::string_view text, std::string_view family, double size, double spacing, bool bold) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    std::string name(family), line(text);
    cairo_select_font_face(cr, name.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    std::size_t glyphs = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are passed over, so "é" counts once
    // though it takes two bytes. Spacing falls between characters: three at spacing 2 add 4, and
    // an empty line adds nothing.
    for (unsigned char c : line) glyphs += (c & 0xC0) != 0x80;
    return extents.x_advance + spacing * double(glyphs > 0 ? glyphs - 1 : 0);
}

}  // namespace cards
