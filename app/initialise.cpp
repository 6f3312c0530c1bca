// The reset of the application state (InitialiseState) and the hints of the status bar.
#include "app/initialise.h"

#include "app/application.h"
#include "app/files_scope_of.h"
#include "core/main_view.h"
#include "editor/edit_ops_state.h"
#include "files/backup.h"
#include "files/recent_files.h"
#include "midi/midi_state.h"
#include "models/model_state.h"
#include "models/model_status.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"
#include "render/zoom.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

namespace {

const QString kProgramName = QStringLiteral("Brisalto");
const QString kRecoveryQuestion =
    QStringLiteral("La fermeture précédente de Brisalto semble ne pas s'ètre effectué correctement. "
                   "Souhaitez-vous charger la sauvegarde automatique du dernier travail en cours ?");

// Each setting is read from the file at the moment it is used; without a settings file every read fails.
class SettingReader {
public:
    explicit SettingReader(SettingsSource& settings) : settings_(settings) {}

    LooseValue Value(int index) const { return settings_.ExtractParamètre(index); }
    QString Text(int index) const { return Value(index).ToText(); }
    std::optional<int16_t> Int(int index) const { return Value(index).ToInt(); }
    // A failed read gives 0, which reads as false.
    bool Bool(int index) const { return Value(index).ToBool().value_or(false); }
    // Colours do not fit 16 bits.
    std::optional<int32_t> Int32(int index) const {
        bool ok = false;
        const qlonglong value = Text(index).trimmed().toLongLong(&ok);
        if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(value);
    }

private:
    SettingsSource& settings_;
};

template <typename T, typename V> void AssignIfRead(T& target, const std::optional<V>& value) {
    if (value)
        target = *value;
}

void RegisterFileTypesIfNeeded(Application& app, const SettingReader& read, bool AtStartup) {
    if (read.Text(FileTypesRegistered) != QStringLiteral("OK"))
        app.hooks.RegisterFileTypes();
    else if (AtStartup)
        app.hooks.RemoveEarlierFileTypes();
}

void ResetNoteEntry(Application& app) {
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    buffer.Dotted = false;
    buffer.Kind = 2;
    app.score.CurrentNote = 1;
    buffer.Position = 10;
    buffer.Accidental = 0;
    buffer.Breath = 0;
    buffer.Holes.clear();
    buffer.Triplet = false;
    buffer.Rest = false;
    app.editor.SelectionStart = 0;
    app.cursorView->FrameSelection(0, 0);
}

void ResetSpacingAndTime(Application& app, const SettingReader& read) {
    AssignIfRead(app.score.BeatWidth, read.Int(DefaultBeatWidth));
    AssignIfRead(app.display.LineHeight, read.Int(LineHeightSetting));
    app.display.FirstVisibleLine = 0;
    app.score.TimeSigBeats = 4;
    app.score.TimeSigUnit = 4;
    app.editor.EditBlink = 0;
    app.score.Tempo = 120;
    app.editor.NoteBuffer.Text.clear();
}

void ResetAssistantSwitches(Application& app, const SettingReader& read) {
    const bool autoTab = read.Bool(AutoTabOnSetting);
    const bool autoNote = read.Bool(AutoNoteOnSetting);
    const bool modelBuild = read.Bool(ModelBuildOnSetting);
    app.hooks.ShowAssistantSwitches(autoTab, autoNote, modelBuild);
}

void ResetFlagsAndWorkingValues(Application& app) {
    CoreState& core = app.core;
    core.CurrentFile.clear();
    core.Dirty = false;
    core.SaveCancelled = false;
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    buffer.BarLine = 0;
    buffer.Chord.clear();
    buffer.Slur = false;
    app.draw.PenWidth = 1;
    app.draw.StemPenWidth = 1;
    core.ScoreLoaded = false;
    core.EditFocus = true;
    app.score.StrongBeatEighths = 2;
    core.BackupTicks = 0;
    ResetPlaybackState(app.playback);
    core.ImportBusy = false;
}

void ResetKeySignature(Application& app) {
    app.score.KeySharps.fill(false);
    app.score.KeyFlats.fill(false);
    app.display.KeySigY = {0, 360, 540, 300, 480, 660, 420, 600};
}

void ResetMargins(Application& app, const SettingReader& read) {
    AssignIfRead(app.display.LeftMargin, read.Int(LeftMarginSetting));
    AssignIfRead(app.display.RightMargin, read.Int(RightMarginSetting));
    AssignIfRead(app.display.TopMargin, read.Int(TopMarginSetting));
    AssignIfRead(app.display.BottomMargin, read.Int(BottomMarginSetting));
}

void EmptyScore(Application& app) {
    for (QString& record : app.score.Partition)
        record.clear();
}

void ReadDisplayColours(Application& app, const SettingReader& read) {
    DisplayState& display = app.display;
    AssignIfRead(display.TabDigitColor, read.Int32(TabDigitColorSetting));
    AssignIfRead(display.TabArrowColor, read.Int32(TabArrowColorSetting));
    AssignIfRead(display.EffectColor, read.Int32(EffectColorSetting));
    AssignIfRead(display.ChordTextColor, read.Int32(ChordTextColorSetting));
    AssignIfRead(display.BarNumberColor, read.Int32(BarNumberColorSetting));
    AssignIfRead(display.NotationType, read.Int(NotationTypeSetting));
    AssignIfRead(display.RepaintOnChange, read.Int(RepaintOnChangeSetting));
    display.ZoomPercent = static_cast<int16_t>(ZoomPercentFromSetting(read.Value(ZoomPercent)));
}

void WriteDefaultRecords(Application& app) {
    app.score.Partition[0] = kDefaultPropertiesRecord;
    app.score.Partition[1] = kDefaultSignatureRecord;
}

void OfferRecovery(Application& app, const SettingReader& read) {
    if (read.Text(CleanExit) == QStringLiteral("OK"))
        return;
    app.core.LastAnswer =
        app.prompts.Ask(kProgramName, kRecoveryQuestion, PromptButtons::YesNo, PromptIcon::Error);
    if (app.core.LastAnswer == AnswerYes)
        LoadBackup(FilesScopeOf(app));
}

void MarkRunning(Application& app) {
    app.settings->ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
}

void RestoreQuickOpenPane(Application& app, const SettingReader& read) {
    app.view->ShowQuickOpen(read.Bool(ShowQuickOpen));
    app.view->SetQuickOpenFolder(read.Text(QuickOpenFolder));
}

void ShowVersion(Application& app) {
    app.view->SetCaption(VersionCaption());
    app.view->SetStatusPanel(1, QStringLiteral("Brisalto v ") + kVersionText);
}

void ShowVolume(Application& app, const SettingReader& read) {
    app.view->SetVolumeLabel(read.Text(Volume));
}

void ShowVirtualHarmonicaIfKept(Application& app, const SettingReader& read, bool AtStartup) {
    app.core.HarmoShown = read.Bool(ShowVirtualHarmonica);
    if (app.core.HarmoShown)
        app.hooks.ShowVirtualHarmonica(AtStartup);
}

} // namespace

void ResetModel(Application& app) {
    ResetModelState(app.model);
    ShowModelStatus(*app.view, app.model);
}

void ResetWorkingTables(Application& app) {
    ResetLayoutState(app.layout);
    ResetEventDrawState(app.eventDraw);
    ResetMidiState(app.midi);
    ReadMidiCodes(app.midi, *app.settings);
}

void InitialiseState(Application& app, bool AtStartup) {
    const SettingReader read(*app.settings);
    RegisterFileTypesIfNeeded(app, read, AtStartup);
    app.core.UndoEnabled = false;
    app.core.Interactive = true;
    ResetNoteEntry(app);
    ResetSpacingAndTime(app, read);
    app.display.ShowBarNumbers = read.Bool(ShowBarNumbersSetting);
    // The model stays from score to score: a new or opened score goes on with the harmonica in use.
    if (AtStartup)
        ResetModel(app);
    app.editor.NoteBuffer.Effect = 0;
    ResetAssistantSwitches(app, read);
    ResetFlagsAndWorkingValues(app);
    ResetKeySignature(app);
    ResetMargins(app, read);
    ResetWorkingTables(app);
    EmptyScore(app);
    ResetEditOpsState(app.editOps, AtStartup);
    ReadDisplayColours(app, read);
    WriteDefaultRecords(app);
    RefreshRecentMenu(RecentFilesScopeOf(app));
    app.hooks.UpdateEditToolbar();
    app.core.UndoEnabled = true;
    if (AtStartup) {
        OfferRecovery(app, read);
        MarkRunning(app);
        RestoreQuickOpenPane(app, read);
    }
    ShowVersion(app);
    ShowVolume(app, read);
    ShowVirtualHarmonicaIfKept(app, read, AtStartup);
}
