// The bar-line dialog's logic: the options and what they enable, the repeat count, the code written
// (type + 10 x repeats) and where it goes.
#include "editor/bar_line_choice.h"

#include "core/loose_value.h"
#include "core/main_view.h"
#include "editor/commit.h"
#include "editor/cursor.h"
#include "editor/editor_scope.h"
#include "editor/undo.h"

#include <algorithm>
#include <array>

namespace {

struct OptionEffect {
    const char* caption;
    const char* picture;
    int16_t type;
    bool countBox;
    bool scroll;
    bool repeatCheck;
    bool startRepeat;
};

const std::array<OptionEffect, kBarOptionCount> kOptionEffects = {{
    {"Géstion automatique", "bNormale.bmp", BarAutomatic, false, false, false, false},
    {"Barre simple", "bNormale.bmp", BarSimple, false, false, false, false},
    {"Début de phrase", "bDebutRep.bmp", BarPhraseStart, false, false, false, true},
    {"Fin de phrase", "bFinRep.bmp", BarPhraseEnd, false, false, true, false},
    {"Fin de phrase + début", "bFinDebut.bmp", BarPhraseEndAndStart, false, true, true, false},
}};

bool ValidOption(int option) {
    return option >= 0 && option < kBarOptionCount;
}

void SelectShown(EditorScope& scope, int index) {
    SelectNote(scope, index, true);
}

} // namespace

QString BarOptionCaption(int option) {
    return ValidOption(option) ? QString::fromUtf8(kOptionEffects[option].caption) : QString();
}

QString BarOptionPicture(int option) {
    return ValidOption(option) ? QString::fromUtf8(kOptionEffects[option].picture) : QString();
}

QString BarPicturePath(const QString& programFolder, int option) {
    if (!ValidOption(option))
        return QString();
    return programFolder + QStringLiteral("/Pictures/") + BarOptionPicture(option);
}

int16_t BarLineCode(int16_t type, int16_t repeats) {
    return static_cast<int16_t>(type + 10 * repeats);
}

BarDialogState OpenBarDialogState(int16_t barLine) {
    BarDialogState state;
    if (barLine >= BarAutomatic && barLine <= BarPhraseEnd)
        ChooseBarOption(state, barLine);
    if (barLine == BarPhraseEnd) {
        // The repeat count of a plain end of phrase: none.
        state.CountBoxEnabled = true;
        state.CountText = QString::number(state.Count);
    }
    return state;
}

void ChooseBarOption(BarDialogState& state, int option) {
    if (!ValidOption(option))
        return;
    const OptionEffect& effect = kOptionEffects[option];
    state.Option = option;
    state.Type = effect.type;
    state.CountBoxEnabled = effect.countBox;
    state.ScrollEnabled = effect.scroll;
    state.RepeatCheckEnabled = effect.repeatCheck;
    state.StartRepeatEnabled = effect.startRepeat;
    state.Count = 0;
    if (option == OptFinRep)
        SetRepeatTicked(state, false);
}

void SetRepeatTicked(BarDialogState& state, bool ticked) {
    state.RepeatTicked = ticked;
    state.CountBoxEnabled = ticked;
    state.ScrollEnabled = ticked;
    if (ticked)
        SetCountText(state, state.CountText);
    else
        state.Count = 0;
}

void SetCountText(BarDialogState& state, const QString& text) {
    state.CountText = text;
    const std::optional<int16_t> typed = TextToInt(text);
    if (!typed)
        return;
    // NOTE: a count typed past the scroll bar's range would write a code no reader knows.
    state.Count = std::clamp<int16_t>(*typed, 0, kMaxRepeats);
    state.ScrollValue = std::clamp<int16_t>(*typed, 1, kMaxRepeats);
}

void SetCountScroll(BarDialogState& state, int value) {
    state.ScrollValue = static_cast<int16_t>(std::clamp<int>(value, 1, kMaxRepeats));
    state.CountText = QString::number(state.ScrollValue);
    state.Count = state.ScrollValue;
}

int16_t ChosenBarCode(const BarDialogState& state) {
    const int16_t type =
        state.Type == BarPhraseStart && state.StartRepeatTicked ? int16_t(BarRepeatStart) : state.Type;
    return BarLineCode(type, state.Count);
}

void PlaceBarLine(EditorScope& scope, const BarDialogState& state) {
    const int selected = scope.score.CurrentNote;
    const int target = state.Before ? selected - 1 : selected;
    const int16_t code = ChosenBarCode(state);
    const UndoStepGroup step(scope.undo, UndoAction::BarreMesure);
    ValidateNote(scope, false, true);
    // NOTE: there is nothing before the signature: record 0 holds the score properties.
    if (target < 1)
        return;
    SelectShown(scope, target);
    scope.editor.NoteBuffer.BarLine = code;
    ValidateNote(scope, false, true);
    SelectShown(scope, selected);
}
