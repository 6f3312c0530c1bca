// Scripted font and colour choosers: each call takes the next queued answer and records what it was
// preset to; with nothing queued the user cancels.
#pragma once

#include "platform/choosers.h"

#include <deque>
#include <vector>

class FakeChoosers : public Choosers {
public:
    FontDialogOutcome ChooseFontDialog(FontDialogValues& values) override {
        fontPresets.push_back(values.FontDialogColor);
        if (fonts.empty())
            return {FontDialogOutcome::Cancelled, {}, {}};
        const auto [outcome, chosen] = fonts.front();
        fonts.pop_front();
        if (outcome.kind == FontDialogOutcome::Confirmed) {
            values.FontDialogResultName = chosen.FontDialogResultName;
            values.FontDialogResultSize = chosen.FontDialogResultSize;
            values.FontDialogResultColor = chosen.FontDialogResultColor;
        }
        return outcome;
    }
    std::optional<int32_t> ChooseColour(int32_t colour) override {
        colourPresets.push_back(colour);
        if (colours.empty())
            return std::nullopt;
        const std::optional<int32_t> chosen = colours.front();
        colours.pop_front();
        return chosen;
    }

    // The user confirms this face, size and colour.
    void QueueFont(const QString& name, int16_t size, int32_t colour) {
        FontDialogValues chosen;
        chosen.FontDialogResultName = name;
        chosen.FontDialogResultSize = size;
        chosen.FontDialogResultColor = colour;
        fonts.push_back({{FontDialogOutcome::Confirmed, {}, {}}, chosen});
    }
    void QueueFontOutcome(FontDialogOutcome outcome) { fonts.push_back({std::move(outcome), {}}); }
    // A colour chosen, or nothing for a cancel.
    void QueueColour(std::optional<int32_t> colour) { colours.push_back(colour); }

    std::deque<std::pair<FontDialogOutcome, FontDialogValues>> fonts;
    std::deque<std::optional<int32_t>> colours;
    // The colours each chooser was preset to, in order.
    std::vector<int32_t> fontPresets;
    std::vector<int32_t> colourPresets;
};
