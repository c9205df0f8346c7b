#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// "<br>" in a table's text marks a line break.
std::string ReplaceLineBreaks(std::string_view text);

// Reports a row that a talk table lacks; the lookups then give the empty text.
void ReportMissingTalkRow(const std::type_info& rowType, int row, std::size_t rows);

// What the talk tables of the screens share: JSON text assets whose "talkText" holds one row per character id 0 to
// 21, each row a few numbered slots of texts, faces and voices. A lookup outside the slots gives the empty text
// without looking at the row; a row that the table lacks is reported and gives the empty text too.
//
// A table derives from TalkTable<Row> and names its columns, slot 1 first:
//
//     std::string GetTalkText(int cn, int tn) const { return Line(cn, tn, {&Row::text1, &Row::text2}); }
template <class Row>
class TalkTable {
public:
    std::vector<Row> talkText;

protected:
    template <std::size_t N>
    using Columns = std::array<std::string Row::*, N>;

    // The slot's text with its line breaks.
    template <std::size_t N>
    std::string Line(int row, int slot, const Columns<N>& columns) const {
        const std::string* cell = Cell(row, slot, columns);
        return cell ? ReplaceLineBreaks(*cell) : std::string();
    }
    // The slot's text as it stands: faces and voice names.
    template <std::size_t N>
    std::string Name(int row, int slot, const Columns<N>& columns) const {
        const std::string* cell = Cell(row, slot, columns);
        return cell ? *cell : std::string();
    }
    template <std::size_t N>
    const std::string* Cell(int row, int slot, const Columns<N>& columns) const {
        if (slot < 1 || slot > static_cast<int>(N)) return nullptr;
        if (row < 0 || row >= static_cast<int>(talkText.size())) {
            ReportMissingTalkRow(typeid(Row), row, talkText.size());
            return nullptr;
        }
        return &(talkText[row].*columns[slot - 1]);
    }
};

template <class V, class Row>
void fields(V& v, TalkTable<Row>& table) {
    v("talkText", table.talkText);
}
