#pragma once

#include <memory>
#include <string>

namespace portraits {

// A picture in memory for previews: SVG documents drawn into rectangles of it, labels, and a PNG file.
class Raster {
public:
    Raster(int width, int height, const std::string& background = "#0B0D2A");
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    // Draws the document scaled into the rectangle; false with the reason when it cannot be read.
    bool drawSvg(const std::string& svg, double x, double y, double width, double height, std::string& error);
    void fillRect(double x, double y, double width, double height, const std::string& colour);
    void frame(double x, double y, double width, double height, const std::string& colour, double line = 2);
    void label(double x, double y, const std::string& text, double size = 22, const std::string& colour = "#FBEBB0");
    // Draws a region of another raster.
    void paste(const Raster& from, double x, double y);
    bool writePng(const std::string& file) const;
    int width() const { return _width; }
    int height() const { return _height; }

private:
    struct Surface;
    std::unique_ptr<Surface> _surface;
    int _width, _height;
};

}  // namespace portraits
