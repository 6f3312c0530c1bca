// The working values of the drawing of events: the beam and triplet groups in progress.
#pragma once

#include <array>
#include <cstdint>

struct EventDrawState {
    // The largest beam group.
    static constexpr int16_t BeamMax = 4;

    // Pending beam group: entries 1..BeamCount hold the head centres and kinds (1 eighth, 2 sixteenth);
    // entry 0 and those past BeamCount stay 0, so that neighbour tests outside the group read 0.
    int16_t BeamCount = 0;
    std::array<int32_t, 6> BeamX{};
    std::array<int32_t, 6> BeamY{};
    std::array<int16_t, 6> BeamKind{};
    // Extra length of the main beam beyond the last stem: 10 on screen, 0 while printing.
    int16_t BeamExtension = 10;

    // Pending triplet group: record indexes in entries 1..TripletCount.
    int16_t TripletCount = 0;
    std::array<int16_t, 4> TripletList{};
    // Smallest offset below the line top reached by the group; 30000 when a group starts.
    int32_t TripletTop = 0;
};

// Empties both groups; the beam extension (a setting of the surface being drawn) stays.
void ResetEventDrawState(EventDrawState& state);
