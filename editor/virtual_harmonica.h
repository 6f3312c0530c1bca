// The virtual harmonica's logic: where its holes and marker stand, which hole and breath the mouse
// points at, and the note entered by a click on the marker.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

struct NoteBufferRecord;

// The window's members: holes shown, and the hole and breath (1 blow, 2 draw) of the marker.
struct HarmonicaState {
    int16_t NbTrous = 10;
    int16_t SelTrou = 0;
    int16_t SelSens = 0;
};

// Sizes and places in twips.
constexpr int kHoleBoxWidth = 375;
constexpr int kHoleBoxHeight = 525;
constexpr int kHoleBoxTop = 410;
constexpr int kMarkerSize = 255;
constexpr int kMinimumHoles = 4;
constexpr int kMaximumHoles = 40;
// Colours as 0x00BBGGRR: navy for the marker's arrow, red for a bend.
constexpr int32_t kMarkerNavy = 0x00800000;
constexpr int32_t kMarkerRed = 0x000000FF;

// Hole box i (0-based, hole i + 1): its left edge.
constexpr int HoleBoxLeft(int i) {
    return i * 350 + 650;
}
// The right end of the harmonica, and the window's width.
constexpr int RightEndLeft(int NbTrous) {
    return NbTrous * 350 + 650;
}
constexpr int HarmonicaWidth(int NbTrous) {
    return RightEndLeft(NbTrous) + 800;
}
// The label under the harmonica: "Harmonica " n " trous.".
QString HoleCountLabel(int NbTrous);

// The upper half of a hole blows (1), the lower half draws (2); `y` in twips within the hole box.
int16_t BreathAtHeight(int y);

struct MarkerPlace {
    int left = 0;
    int top = 0;
    int16_t breath = 0;
    int32_t arrowColor = kMarkerNavy;
};

// ShowHoleOnHarmonica: the marker above (blow) or below (draw) hole `hole`, its arrow navy or red for a
// bend; SelTrou and SelSens follow. Nothing for a hole below 0 or above NbTrous + 1.
std::optional<MarkerPlace> ShowHoleOnHarmonica(HarmonicaState& state, int hole, int breath, bool bend);

// The hole and breath the mouse points at over hole box `box` at height `y`, when they differ from the
// marker's; nothing during playback.
struct PointedHole {
    int16_t hole = 0;
    int16_t breath = 0;
};
std::optional<PointedHole> PointAtHole(const HarmonicaState& state, int box, int y, bool playing);

// The marker shows its border while the mouse is over it, when no playback runs and a score is open.
constexpr bool MarkerHoverBorder(bool playing, bool scoreLoaded) {
    return !playing && scoreLoaded;
}

// A click on the marker: its hole and breath into the note being entered.
void EnterMarkedHole(const HarmonicaState& state, NoteBufferRecord& buffer);

struct CoreState;
class SettingsSource;

// What the window asks of the editor around it.
class HarmonicaHost {
public:
    virtual ~HarmonicaHost() = default;
    virtual bool Playing() const = 0;
    virtual bool ScoreLoaded() const = 0;
    // After a click put the marker's hole and breath into NoteBuffer: the edit box drawn again, the note
    // committed in place (ValidateNote without advancing or redrawing), the score modified.
    virtual void CommitEnteredNote() = 0;
};

struct HarmonicaScope {
    NoteBufferRecord& buffer;
    CoreState& core;          // HarmoShown
    SettingsSource& settings; // setting 46 remembers the window
    HarmonicaHost& host;
};
