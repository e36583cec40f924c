/*
 * Translates between table bytes and the cells of rows, with a cell's position as its field
 * number. Decoding walks the outer message, asks the caller for a new row at each item, and walks
 * that item's bytes in the same way to fill the cells. Encoding builds each row as a message of
 * its own and appends it to the table.
 */
#include "assets/tables/encoding/wire_format.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <stdexcept>

namespace pw::pb {
namespace {

using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using google::protobuf::io::StringOutputStream;
using Wire = google::protobuf::internal::WireFormatLite;

constexpr int kItemsField = 1;

void Require(bool wellFormed) {
    if (!wellFormed) throw std::runtime_error("the bytes are not a table");
}

/// Offers each field to `read`, and skips those that it declines. A known field that comes with another wire
/// type than its own is declined, as an unknown one would be, so that a newer table can still be read.
template <class Read>
void ForEachField(std::string_view bytes, Read read) {
    CodedInputStream input(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
    // The position decides the end, because `ReadTag` gives 0 both at the end and on bad input. A
    // 0 read inside the loop is therefore an error.
    while (static_cast<size_t>(input.CurrentPosition()) < bytes.size()) {
        const uint32_t tag = input.ReadTag();
        const int field = Wire::GetTagFieldNumber(tag);
        Require(field > 0);
        if (!read(input, field, Wire::GetTagWireType(tag))) Require(Wire::SkipField(&input, tag));
    }
}

void DecodeRow(std::string_view bytes, const Cells& row) {
    ForEachField(bytes, [&](CodedInputStream& input, size_t field, Wire::WireType type) {
        // Field 1 is cell 0. A field past the last cell is a column that this row does not know,
        // and is skipped.
        if (field > row.values.size()) return false;
        const Cell& cell = row.values[field - 1];
        if (type != (cell.text ? Wire::WIRETYPE_LENGTH_DELIMITED : Wire::WIRETYPE_VARINT)) return false;
        Require(cell.text ? Wire::ReadBytes(&input, cell.text)
                          : Wire::ReadPrimitive<int, Wire::TYPE_INT32>(&input, cell.number));
        return true;
    });
}

template <class Write>
void Append(std::string& bytes, Write write) {
    // Adds to what `bytes` already holds. The text is complete only once both streams are
    // destroyed, `output` first, so nothing may read it inside `write`.
    StringOutputStream stream(&bytes);
    CodedOutputStream output(&stream);
    write(&output);
}

}  // namespace

void DecodeRows(std::string_view bytes, const std::function<Cells()>& addRow) {
    ForEachField(bytes, [&](CodedInputStream& input, int field, Wire::WireType type) {
        if (field != kItemsField || type != Wire::WIRETYPE_LENGTH_DELIMITED) return false;
        std::string row;
        Require(Wire::ReadBytes(&input, &row));
        // The cells point into the row just added, and adding another may move it, so they are
        // used at once and not kept. Columns absent from the bytes keep their defaults.
        DecodeRow(row, addRow());
        return true;
    });
}

void AppendRow(std::string& bytes, const Cells& row) {
    // Built apart because its length goes before it in the table: a row with only the id 5 becomes
    // 08 05, and is appended as 0A 02 08 05.
    std::string message;
    Append(message, [&](CodedOutputStream* output) {
        int field = 0;
        for (const Cell& cell : row.values) {
            // Counts skipped cells too, or the later columns would get the wrong numbers.
            ++field;
            if (cell.number) Wire::WriteInt32(field, *cell.number, output);
            // An empty text is left out, and reads back as empty from a new row. Numbers are
            // written even when they are 0.
            if (cell.text && !cell.text->empty()) Wire::WriteString(field, *cell.text, output);
        }
    });
    Append(bytes, [&](CodedOutputStream* output) { Wire::WriteBytes(kItemsField, message, output); });
}

}  // namespace pw::pb
