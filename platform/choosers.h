// The system's font and colour choosers, as the options dialog asks through them.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// ChooseFontDialog's input and results. Colours are 0x00BBGGRR.
struct FontDialogValues {
    int32_t FontDialogColor = 0;
    QString FontDialogResultName;
    int16_t FontDialogResultSize = 0; // points
    int32_t FontDialogResultColor = 0;
};

struct FontDialogOutcome {
    enum Kind { Confirmed, Cancelled, Failed } kind = Cancelled;
    // Why the chooser could not be shown, for a Failed outcome.
    QString source;
    QString description;
};

class Choosers {
public:
    virtual ~Choosers() = default;
    // The font chooser: screen and printer fonts with the effects (colour, underline, strikeout), the
    // colour preset to FontDialogColor, no face or size preselected. Confirmed fills the three results;
    // any other outcome leaves them as they were.
    virtual FontDialogOutcome ChooseFontDialog(FontDialogValues& values) = 0;
    // The colour chooser preset to `colour`; the chosen colour, or nothing when the user cancels.
    virtual std::optional<int32_t> ChooseColour(int32_t colour) = 0;
};

// No chooser: every choice is cancelled.
class NoChoosers : public Choosers {
public:
    FontDialogOutcome ChooseFontDialog(FontDialogValues&) override { return {}; }
    std::optional<int32_t> ChooseColour(int32_t) override { return std::nullopt; }
};
