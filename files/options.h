// The options dialog's logic: the display, font, colour and MIDI settings shown in its controls, checked
// and written back together (ChangeAllParamètres), then applied to the global state.
#pragma once

#include "core/app_state.h"
#include "core/edit_cursor.h"
#include "core/errors.h"
#include "core/main_view.h"
#include "core/score.h"
#include "core/settings_source.h"
#include "platform/choosers.h"
#include "platform/prompts.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// The globals the dialog reads and applies; they live in the display, MIDI and model states.
struct OptionsGlobals {
    int16_t& LeftMargin;
    int16_t& RightMargin;
    int16_t& TopMargin;
    int16_t& BottomMargin;
    int16_t& LineHeight;
    bool& ShowBarNumbers;
    int32_t& TabDigitColor;
    int32_t& TabArrowColor;
    int32_t& EffectColor;
    int32_t& ChordTextColor;
    int32_t& BarNumberColor;
    int16_t& NotationType;
    int16_t& RepaintOnChange;
    QString& MainInstrumentCode;
    QString& AccInstrumentCode;
    // Two hex digits each (the MainVolume and AccVolume codes).
    QString& MainVolumeCode;
    QString& AccVolumeCode;
    const bool& AutoTabOn;
    const bool& AutoNoteOn;
    const bool& ModelBuildOn;
};

struct OptionsScope {
    CoreState& core; // EditFocus, HarmoShown
    const ScoreState& score;
    ErrorReporter& errors;
    Prompts& prompts;
    SettingsSource& settings;
    MainView& view; // the volume label, the quick-open pane, the score view
    EditCursor& cursor;
    Choosers& choosers;
    // The folder named when the settings file cannot be written.
    const QString& programFolder;
    OptionsGlobals globals;
};

// The three font groups of "Polices", in the order of their settings.
enum FontGroup : int { TitleGroup = 0, AuthorGroup = 1, HarmoGroup = 2 };

// What the controls of fOptions hold.
struct OptionsBoxes {
    std::array<QString, 3> FontName;
    std::array<QString, 3> FontSize;
    // Colour boxes 0..7: title, author, harmonica (settings 2, 5, 8), then settings 37..41. 0x00BBGGRR.
    std::array<int32_t, 8> Colour{};
    QString LeftMargin;
    QString RightMargin;
    QString TopMargin;
    QString BottomMargin;
    QString BeatWidth; // the hidden box of setting 13
    QString LineHeight;
    bool ShowBarNumbers = false;
    int16_t NotationType = 1;     // 1 diatonic, 2 chromatic
    bool RepaintOnChange = false; // no visible control: written back as it was loaded
    QString MainInstrument;
    QString AccInstrument;
    // Slider positions: the code is position x 5.
    int MainVolume = 0;
    int AccVolume = 0;
};

// The volume sliders' range: position x 5 must fit two hex digits.
constexpr int kVolumeSliderMin = 0;
constexpr int kVolumeSliderMax = 51;
// The line heights "Valider" accepts.
constexpr int kLineHeightMin = 2000;
constexpr int kLineHeightMax = 5000;
// Fields the dialog writes after value 48: the zoom, the chosen printer, then empty ones.
constexpr int kOptionsExtraFields = 66;
// The sizes the size boxes offer.
const QStringList& FontSizeChoices();

// Opening: EditFocus cleared, the controls filled from the settings and from RepaintOnChange and
// NotationType.
OptionsBoxes OptionsOpened(OptionsScope& scope);
// "Valeurs par défaut": the margins, the line height and the hidden spacing box.
void RestoreDefaultValues(OptionsBoxes& boxes);
// The line height of a box's text, when it is a whole number from 2000 to 5000.
std::optional<int16_t> LineHeightOf(const QString& text);
// A slider position as the stored code: position x 5 in two upper-case hex digits ("64" for 20).
QString VolumeCode(int position);
// The slider position of a stored code: its value / 5, rounded down.
int VolumePosition(const QString& code);

// The whole settings file as ChangeAllParamètres writes it: the 49 values, the zoom and 65 empty
// fields. Nothing when a value would split the file (it holds the field separator) or could not be read
// back (it is longer than the reader takes).
std::optional<QStringList> AllParamètres(OptionsScope& scope, const OptionsBoxes& boxes);
// Rewrites the settings file from the controls and the global state. A text that cannot be built beeps
// and writes nothing; a failed write tells the user and leaves the file as it was.
void ChangeAllParamètres(OptionsScope& scope, const OptionsBoxes& boxes);

// "Valider" step 1: the line height of its box; nothing, after the message and with "2300" put back
// into the box, when it is refused.
std::optional<int16_t> CheckLineHeight(OptionsScope& scope, OptionsBoxes& boxes);
// "Valider" steps 2 to 4 once the line height is accepted: the volume codes, the settings file, then the
// globals.
void ApplyOptions(OptionsScope& scope, const OptionsBoxes& boxes, int16_t lineHeight);
// "Valider" up to the closing: false when the line height is refused (CheckLineHeight), otherwise
// ApplyOptions.
bool ValiderOptions(OptionsScope& scope, OptionsBoxes& boxes);
// The window has closed on "Valider": the current note selected again with the edit box shown (when a
// score is open) and the score redrawn.
void OptionsValidated(OptionsScope& scope);
// Closed without "Valider" ("Annuler" or the close box): the score redrawn with the values it had.
void OptionsCancelled(OptionsScope& scope);

// "Modifier" of a group: the font chooser preset to the group's colour; a confirmed choice gives the
// group its face, colour and fixed size. Code 29 when the chooser cannot be opened.
void ModifierFont(OptionsScope& scope, OptionsBoxes& boxes, FontGroup group);
// A click on colour box `box`: the colour chooser preset to it; false when the user cancelled.
bool ChooseBoxColour(OptionsScope& scope, OptionsBoxes& boxes, int box);
