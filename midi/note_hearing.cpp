// The pitch of the note being entered and when it is heard.
#include "midi/note_hearing.h"

#include "core/note_buffer.h"
#include "core/score.h"
#include "midi/event_values.h"
#include "render/layout_state.h"

namespace {

constexpr int kSharp = 1;
constexpr int kFlat = 2;
constexpr int kNatural = 3;

// The raise (+1) or fall (-1) of the accidentals in force at `record` for the letter of `position`.
int InForce(const LayoutState& layout, int record, int position) {
    if (record < 0 || record >= static_cast<int>(layout.SharpInEffect.size()))
        return 0;
    if (layout.SharpInEffect[record][KeyLetterIndex(position, 1)])
        return 1;
    if (layout.FlatInEffect[record][KeyLetterIndex(position, 2)])
        return -1;
    return 0;
}

} // namespace

std::optional<int> BufferNoteKey(const NoteBufferRecord& buffer, const LayoutState& layout, int record) {
    if (buffer.Rest)
        return std::nullopt;
    int key = StaffPositionNote(buffer.Position).Number();
    switch (buffer.Accidental) {
    case kSharp:
        ++key;
        break;
    case kFlat:
        --key;
        break;
    case kNatural:
        break;
    default:
        key += InForce(layout, record, buffer.Position);
        break;
    }
    if (key < 0 || key > 127)
        return std::nullopt;
    return key;
}

std::optional<int> NoteToHear(NoteHearingState& hearing, const NoteBufferRecord& buffer,
                              const LayoutState& layout, int record, bool playing) {
    if (!hearing.On || playing)
        return std::nullopt;
    const std::optional<int> key = BufferNoteKey(buffer, layout, record);
    if (!key || (record == hearing.lastRecord && *key == hearing.lastKey))
        return std::nullopt;
    hearing.lastRecord = record;
    hearing.lastKey = *key;
    return key;
}
