// The options dialog's logic on a real settings file: the controls filled from it, the line-height
// check, the instrument and volume codes, ChangeAllParamètres keeping what it does not own, the font and
// colour choices, and a write that really fails.
#include "app/options_scope_of.h"
#include "core/score.h"
#include "files/instruments.h"
#include "files/options.h"
#include "platform/rich_text.h"
#include "support/case_name.h"
#include "support/failing_disk.h"
#include "support/fake_choosers.h"
#include "support/test_app.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs the options dialog's logic with no window. A test sets up settings and program state, gets
// an OptionsBoxes from OptionsOpened, edits it as a user would and passes it to ValiderOptions,
// then reads back the file, the globals and the prompts. Everything hangs on one TestApp per test,
// so whatever must show in the boxes has to be set before OptionsOpened. Font and colour choosers
// are answered from a queue the test fills beforehand. The save tests rely on fixed field
// positions, because settings are found by index in one separated record.
const QChar kSep(kFieldSeparator);

class OptionsTest : public testing::Test {
protected:
    // The constructor body runs once both members exist, so the app can be pointed at the fake
    // choosers here. From then on ModifierFont and ChooseBoxColour get their answers from the
    // queue.
    OptionsTest() { t.app.choosers.Wire(choosers); }
    OptionsScope& Scope() { return OptionsScopeOf(t.app); }
    // The fields of the settings file, the piece after the last separator left out.
    QStringList Fields() const {
        // Reads the raw file and not the settings object, so it shows what was really saved. The
        // record ends with a separator, so "a¤b¤" splits into "a", "b" and an empty piece;
        // dropping that piece makes the size equal the number of fields.
        QStringList fields = ReadRichText(t.ReadFile(t.SettingsPath())).split(kSep);
        fields.removeLast();
        return fields;
    }
    // Goes through the settings object by index, where Fields looks at the whole record at once.
    QString Setting(int index) { return t.settings.ExtractParamètre(index).ToText(); }

    TestApp t;
    FakeChoosers choosers;
};

// Changes some settings and leaves others as delivered, so the boxes must show a mix: the author
// size becomes 14 while the title and harmonica sizes stay 20 and 10.
TEST_F(OptionsTest, OpeningFillsTheControlsFromTheSettingsAndTakesTheKeyboard) {
    t.settings.ChangeParamètre(TitleFont, QStringLiteral("Liberation Serif"));
    t.settings.ChangeParamètre(AuthorSize, QStringLiteral("14"));
    t.settings.ChangeParamètre(HarmoColor, QStringLiteral("255"));
    t.settings.ChangeParamètre(LineHeightSetting, QStringLiteral("3100"));
    t.settings.ChangeParamètre(AccInstrument, QStringLiteral("110 - Cornemuse"));
    t.settings.ChangeParamètre(AccVolume, QStringLiteral("FF"));
    // These two are set in the display state and not in the settings file, and the boxes are
    // expected to follow them.
    t.app.display.NotationType = 2;
    t.app.display.RepaintOnChange = 1;
    // Starts true so that the check after opening proves the dialog took the keyboard away from
    // the score.
    t.app.core.EditFocus = true;

    const OptionsBoxes boxes = OptionsOpened(Scope());
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_EQ(boxes.FontName, (std::array<QString, 3>{"Liberation Serif", "Arial", "Arial"}));
    EXPECT_EQ(boxes.FontSize, (std::array<QString, 3>{"20", "14", "10"}));
    // Delivered: black, grey, then 255; the tablature digits black, arrows red, effects blue, chords
    // green, bar numbers grey.
    EXPECT_EQ(boxes.Colour,
              (std::array<int32_t, 8>{0, 0x808080, 255, 0, 0x0000FF, 0xFF0000, 0x008000, 0x808080}));
    EXPECT_EQ(boxes.LeftMargin, "300");
    EXPECT_EQ(boxes.RightMargin, "550");
    EXPECT_EQ(boxes.TopMargin, "0");
    EXPECT_EQ(boxes.BottomMargin, "0");
    EXPECT_EQ(boxes.BeatWidth, "150");
    EXPECT_EQ(boxes.LineHeight, "3100");
    EXPECT_TRUE(boxes.ShowBarNumbers);
    EXPECT_EQ(boxes.NotationType, 2);
    EXPECT_TRUE(boxes.RepaintOnChange);
    EXPECT_EQ(boxes.MainInstrument, "23 - HARMONICA");
    EXPECT_EQ(boxes.AccInstrument, "110 - Cornemuse");
    EXPECT_EQ(boxes.MainVolume, 20); // "64" is 100
    EXPECT_EQ(boxes.AccVolume, 51);  // "FF" is 255
}

// RestoreDefaultValues receives the boxes and no scope, so it changes what the dialog shows;
// saving remains the job of ValiderOptions.
TEST_F(OptionsTest, DefaultValuesRestoreTheMarginsTheLineHeightAndTheSpacing) {
    OptionsBoxes boxes = OptionsOpened(Scope());
    boxes.LeftMargin = boxes.RightMargin = boxes.TopMargin = boxes.BottomMargin = "9";
    boxes.LineHeight = boxes.BeatWidth = "9";
    // A marker outside the restored group: fonts must survive the button.
    boxes.FontName[0] = "Kept";
    RestoreDefaultValues(boxes);
    EXPECT_EQ(QStringList({boxes.LeftMargin, boxes.RightMargin, boxes.TopMargin, boxes.BottomMargin,
                           boxes.LineHeight, boxes.BeatWidth}),
              QStringList({"300", "550", "0", "0", "2300", "150"}));
    EXPECT_EQ(boxes.FontName[0], "Kept");
}

struct LineHeightCase {
    const char* text;
    bool accepted;
};

// OptionsTest is already a testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second testing::Test base and make the class ambiguous.
class OptionsLineHeightTest : public OptionsTest, public testing::WithParamInterface<LineHeightCase> {};

// One body covers both outcomes: accepted texts end at the early return, refused ones go on to the
// message checks.
TEST_P(OptionsLineHeightTest, ValiderAcceptsWholeNumbersFrom2000To5000Only) {
    const LineHeightCase c = GetParam();
    const QByteArray before = t.ReadFile(t.SettingsPath());
    // Differs from the 2300 that the box is reset to, so a refused save that still touched the
    // global would show up.
    t.app.display.LineHeight = 2600;
    OptionsBoxes boxes = OptionsOpened(Scope());
    boxes.LineHeight = QString::fromUtf8(c.text);
    // A valid margin beside the doubtful line height. On refusal it must not be applied either,
    // which proves that the check comes before anything takes effect.
    boxes.LeftMargin = "777";
    const bool closed = ValiderOptions(Scope(), boxes);
    EXPECT_EQ(closed, c.accepted);
    if (c.accepted) {
        EXPECT_TRUE(t.prompts.Asked().empty());
        // The global gets the parsed number, while the settings file keeps the text exactly as
        // typed.
        EXPECT_EQ(t.app.display.LineHeight, QString::fromUtf8(c.text).trimmed().toInt());
        EXPECT_EQ(Setting(LineHeightSetting), QString::fromUtf8(c.text));
        EXPECT_EQ(t.app.display.LeftMargin, 777);
        return;
    }
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].text,
              "La hauteur d'une ligne doit ètre un entier compris entre 2000 et 5000.");
    EXPECT_EQ(t.prompts.Asked()[0].icon, PromptIcon::Error);
    EXPECT_EQ(t.prompts.Asked()[0].buttons, PromptButtons::Ok);
    // A refusal also puts the default back into the box, whatever was typed, so the caller's boxes
    // are changed even though the result is false.
    EXPECT_EQ(boxes.LineHeight, "2300");
    // Nothing written, nothing applied: the dialog stays open.
    EXPECT_EQ(t.ReadFile(t.SettingsPath()), before);
    EXPECT_EQ(t.app.display.LineHeight, 2600);
    EXPECT_EQ(t.app.display.LeftMargin, 300);
}

// 1999 and 5001 lie just outside the range, 2000 and 5000 are its inclusive ends. "2300.5" and
// "-2300" fail although their digits look acceptable.
INSTANTIATE_TEST_SUITE_P(Texts, OptionsLineHeightTest,
                         testing::Values(LineHeightCase{"1999", false}, LineHeightCase{"abc", false},
                                         LineHeightCase{"", false}, LineHeightCase{"5001", false},
                                         LineHeightCase{"2300.5", false}, LineHeightCase{"-2300", false},
                                         LineHeightCase{"2000", true}, LineHeightCase{"5000", true},
                                         LineHeightCase{"3100", true}),
                         [](const testing::TestParamInfo<LineHeightCase>& info) {
                             // GoogleTest wants parameter names that are unique, not empty and
                             // made of letters, digits and underscores. Hence "Empty" for the
                             // empty text and a suffix for the one that starts with a minus sign.
                             const std::string text = CaseText(info.param.text);
                             return (text.empty() ? std::string("Empty") : "Text_" + text) +
                                    (std::string(info.param.text).find('-') == 0 ? "_Negative" : "");
                         });

struct InstrumentCase {
    const char* name;
    const char* box;
    const char* code; // "" keeps the previous code
};

class OptionsInstrumentTest : public OptionsTest, public testing::WithParamInterface<InstrumentCase> {};

// The code is the number at the start of the box text, in two hexadecimal digits. Text without a
// leading number leaves the code alone but is still stored as the setting.
TEST_P(OptionsInstrumentTest, ValiderRecomputesTheCodeFromTheBoxAndKeepsItsText) {
    const InstrumentCase c = GetParam();
    // Two different old codes, so that the case without a number proves each instrument keeps its
    // own and does not take the other's.
    t.app.midi.MainInstrumentCode = "33";
    t.app.midi.AccInstrumentCode = "34";
    OptionsBoxes boxes = OptionsOpened(Scope());
    boxes.MainInstrument = QString::fromUtf8(c.box);
    boxes.AccInstrument = QString::fromUtf8(c.box);
    ASSERT_TRUE(ValiderOptions(Scope(), boxes));
    // An empty expected code stands for "unchanged", so the value seeded above is expected
    // instead.
    const QString main = *c.code ? QString::fromUtf8(c.code) : QStringLiteral("33");
    const QString acc = *c.code ? QString::fromUtf8(c.code) : QStringLiteral("34");
    EXPECT_EQ(t.app.midi.MainInstrumentCode, main);
    EXPECT_EQ(t.app.midi.AccInstrumentCode, acc);
    EXPECT_EQ(Setting(MainInstrument), QString::fromUtf8(c.box));
    EXPECT_EQ(Setting(AccInstrument), QString::fromUtf8(c.box));
}

// 110 is 6 x 16 + 14, so "6E"; 42 is 2 x 16 + 10, so "2A"; 7 is padded to "07". The typed cases
// show that the text need not come from the instrument list.
INSTANTIATE_TEST_SUITE_P(Boxes, OptionsInstrumentTest,
                         testing::Values(InstrumentCase{"Cornemuse", "110 - Cornemuse", "6E"},
                                         InstrumentCase{"Harmonica", "23 - HARMONICA", "17"},
                                         InstrumentCase{"FirstPiano", "01 - Piano Acoustique 1", "01"},
                                         InstrumentCase{"TypedNumberAlone", "7", "07"},
                                         InstrumentCase{"TypedNumberAndName", "42 mon violoncelle", "2A"},
                                         InstrumentCase{"TypedTextWithoutNumber", "violon", ""}),
                         [](const testing::TestParamInfo<InstrumentCase>& info) {
                             return std::string(info.param.name);
                         });

// Up to index 75 an entry's number is its index plus one, but index 76 already carries 105. The
// position in the list therefore cannot stand in for the instrument number, which has to be read
// from the text.
TEST(InstrumentList, HoldsTheEightyTwoEntriesNumberedWithTwoDigitsAtLeast) {
    const QStringList& list = InstrumentList();
    ASSERT_EQ(list.size(), 82);
    EXPECT_EQ(list.first(), "01 - Piano Acoustique 1");
    EXPECT_EQ(list[22], "23 - HARMONICA");
    EXPECT_EQ(list[75], "76 - Flûte de pan");
    EXPECT_EQ(list[76], "105 - Sitar");
    EXPECT_EQ(list.last(), "110 - Cornemuse");
}

struct VolumeCase {
    int position;
    const char* code;
};

class VolumeCodeTest : public testing::TestWithParam<VolumeCase> {};

// Position 2 gives 10, written "0A", and position 51 gives 255, written "FF", the largest value
// two digits can hold. Multiples of five survive the trip both ways.
TEST_P(VolumeCodeTest, PositionTimesFiveInTwoUpperCaseHexDigitsAndBack) {
    EXPECT_EQ(VolumeCode(GetParam().position), QString::fromUtf8(GetParam().code));
    EXPECT_EQ(VolumePosition(QString::fromUtf8(GetParam().code)), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Positions, VolumeCodeTest,
                         testing::Values(VolumeCase{0, "00"}, VolumeCase{2, "0A"}, VolumeCase{20, "64"},
                                         VolumeCase{32, "A0"}, VolumeCase{51, "FF"}),
                         [](const testing::TestParamInfo<VolumeCase>& info) {
                             return "Position" + std::to_string(info.param.position);
                         });

// A code that is no multiple of five does not come back: "63" is 99 and gives position 19, which
// VolumeCode turns into 95, "5F". Lower-case digits and an empty code count as 0, and a single
// digit is read as if doubled.
TEST(VolumePosition, RoundsDownAndReadsOnlyUpperCaseDigits) {
    EXPECT_EQ(VolumePosition("63"), 19); // 99 / 5
    EXPECT_EQ(VolumePosition("ff"), 0);
    EXPECT_EQ(VolumePosition("5"), 17); // "55" is 85
    EXPECT_EQ(VolumePosition(""), 0);
}

// Position 7 gives 35, which is "23" in hexadecimal. Opening the dialog a second time shows that
// the saved codes lead back to the same sliders.
TEST_F(OptionsTest, ASliderAtTwentyStoresSixtyFourAndReopensAtTwenty) {
    OptionsBoxes boxes = OptionsOpened(Scope());
    boxes.MainVolume = 20;
    boxes.AccVolume = 7;
    ASSERT_TRUE(ValiderOptions(Scope(), boxes));
    EXPECT_EQ(Setting(MainVolume), "64");
    EXPECT_EQ(Setting(AccVolume), "23");
    EXPECT_EQ(t.app.midi.MainVolumeCode, "64");
    EXPECT_EQ(t.app.midi.AccVolumeCode, "23");
    const OptionsBoxes reopened = OptionsOpened(Scope());
    EXPECT_EQ(reopened.MainVolume, 20);
    EXPECT_EQ(reopened.AccVolume, 7);
}

// A save rewrites the whole record, so each field must come from the right source: the boxes, the
// running program, or the old file. Distinct values are used where possible so that a field in the
// wrong place is noticed.
TEST_F(OptionsTest, ValiderWritesEveryFieldInIndexOrderAndKeepsWhatTheDialogDoesNotOwn) {
    // A file as a later version leaves it: a zoom and a printer after value 48, then the empty fields.
    QStringList written = Fields();
    // Fields the dialog does not show. They have to be copied from the old file to the same index.
    written[LastModel] = "/models/lee oskar.hm2";
    written[PrintQuality] = "-2";
    written[RecentFile1] = "/scores/one.bsl";
    written[RecentFile4] = "/scores/four.bsl";
    written[PrintFooterAuthor] = "Faux";
    written[CleanExit] = "OPEN";
    written << "140"
            << "Bureau";
    // Must come before OptionsOpened and the save, since both work from the file as it stands
    // then.
    t.WriteSettingsText(SettingsText(written, 64));
    // These values live in memory and are not put in the file here, yet the save must write them.
    // The volume label "80" turns up at index 45 and the quick-open folder at index 48, counting
    // from 0.
    t.app.model.AutoTabOn = true;
    t.app.model.AutoNoteOn = false;
    t.app.model.ModelBuildOn = true;
    t.app.core.HarmoShown = true;
    t.view.volumeLabel = "80";
    t.view.quickOpenVisible = true;
    t.view.quickOpenFolder = "/scores";

    OptionsBoxes boxes = OptionsOpened(Scope());
    boxes.FontName = {"Title Face", "Author Face", "Harmo Face"};
    boxes.FontSize = {"24", "8", "11"};
    // The first three colours are stored beside their font's name and size, at indexes 2, 5 and 8.
    // The other five sit together at 37 to 41, so the array order is not the file order.
    boxes.Colour = {1, 2, 3, 4, 5, 6, 7, 8};
    boxes.LeftMargin = "310";
    boxes.RightMargin = "560";
    boxes.TopMargin = "10";
    boxes.BottomMargin = "20";
    boxes.BeatWidth = "160";
    boxes.LineHeight = "2400";
    boxes.ShowBarNumbers = false;
    boxes.NotationType = 2;
    boxes.RepaintOnChange = false;
    boxes.MainInstrument = "110 - Cornemuse";
    boxes.AccInstrument = "41 - Violon";
    // Positions 20 and 10 are stored as 100 and 50 in hexadecimal, "64" and "32".
    boxes.MainVolume = 20;
    boxes.AccVolume = 10;
    ASSERT_TRUE(ValiderOptions(Scope(), boxes));

    QStringList expected{"Title Face",
                         "24",
                         "1",
                         "Author Face",
                         "8",
                         "2",
                         "Harmo Face",
                         "11",
                         "3",
                         "310",
                         "560",
                         "10",
                         "20",
                         "160",
                         "2400",
                         "Vrai",
                         "Faux",
                         "/models/lee oskar.hm2",
                         "Vrai",
                         "-2",
                         "1000",
                         "1000",
                         "1000",
                         "1000",
                         "/scores/one.bsl",
                         "",
                         "",
                         "/scores/four.bsl",
                         "110 - Cornemuse",
                         "64",
                         "41 - Violon",
                         "32",
                         "Vrai",
                         "Faux",
                         "Vrai",
                         "OK",
                         "Faux",
                         "4",
                         "5",
                         "6",
                         "7",
                         "8",
                         "OPEN",
                         "2",
                         "0",
                         "80",
                         "Vrai",
                         "Vrai",
                         "/scores",
                         "140",
                         "Bureau"};
    // The list above has 51 fields, the last two being the zoom and the printer; 64 empty ones
    // bring it to 115.
    while (expected.size() < 115)
        expected << QString();
    EXPECT_EQ(Fields(), expected);
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_TRUE(t.app.errors.Journal().isEmpty());
}

// A delivered file stops after kSettingCount fields, which is 49. The save extends it to 115, so
// the 66 new ones, the zoom's place included, must be empty and their absence must not be logged.
TEST_F(OptionsTest, AFileWithoutAZoomGetsAnEmptyFieldThereAndNoReport) {
    ASSERT_EQ(Fields().size(), kSettingCount);
    OptionsBoxes boxes = OptionsOpened(Scope());
    ASSERT_TRUE(ValiderOptions(Scope(), boxes));
    const QStringList fields = Fields();
    ASSERT_EQ(fields.size(), 115);
    EXPECT_EQ(fields.mid(kSettingCount), QStringList(66));
    EXPECT_TRUE(t.app.errors.Journal().isEmpty());
}

// The marker belongs to the running session and must be carried over from the file; closing the
// dialog must not change it.
TEST_F(OptionsTest, ValiderKeepsTheCrashMarkerOpen) {
    t.settings.ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
    OptionsBoxes boxes = OptionsOpened(Scope());
    ASSERT_TRUE(ValiderOptions(Scope(), boxes));
    EXPECT_EQ(Setting(CleanExit), "OPEN");
}

TEST_F(OptionsTest, ValiderAppliesTheBoxesToTheGlobals) {
    OptionsBoxes boxes = OptionsOpened(Scope());
    // The first three belong to the title, author and harmonica fonts. The last five are compared
    // with the display globals below, in the order digits, arrows, effects, chords and bar
    // numbers.
    boxes.Colour = {1, 2, 3, 0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0x654321};
    boxes.LeftMargin = "400";
    boxes.RightMargin = "600";
    boxes.TopMargin = "120";
    boxes.BottomMargin = "80";
    boxes.LineHeight = "3000";
    boxes.ShowBarNumbers = false;
    boxes.NotationType = 2;
    boxes.RepaintOnChange = true;
    ASSERT_TRUE(ValiderOptions(Scope(), boxes));
    const DisplayState& d = t.app.display;
    EXPECT_EQ((std::array<int32_t, 5>{d.TabDigitColor, d.TabArrowColor, d.EffectColor, d.ChordTextColor,
                                      d.BarNumberColor}),
              (std::array<int32_t, 5>{0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0x654321}));
    EXPECT_EQ(
        (std::array<int16_t, 5>{d.LeftMargin, d.RightMargin, d.TopMargin, d.BottomMargin, d.LineHeight}),
        (std::array<int16_t, 5>{400, 600, 120, 80, 3000}));
    EXPECT_FALSE(d.ShowBarNumbers);
    EXPECT_EQ(d.NotationType, 2);
    // The flag is a number in the display state and "1" in the file, whereas the bar-number flag
    // is stored as "Faux". The two forms must not be swapped.
    EXPECT_EQ(d.RepaintOnChange, 1);
    EXPECT_EQ(Setting(ShowBarNumbersSetting), "Faux");
    EXPECT_EQ(Setting(NotationTypeSetting), "2");
    EXPECT_EQ(Setting(RepaintOnChangeSetting), "1");
}

TEST_F(OptionsTest, AMarginThatIsNoNumberIsStoredButLeavesItsGlobal) {
    OptionsBoxes boxes = OptionsOpened(Scope());
    boxes.LeftMargin = "abc";
    // Margins have no range check like the line height's: the save succeeds, the text goes to the
    // file as typed, and the global keeps its last good number.
    ASSERT_TRUE(ValiderOptions(Scope(), boxes));
    EXPECT_EQ(Setting(LeftMarginSetting), "abc");
    EXPECT_EQ(t.app.display.LeftMargin, 300);
}

TEST_F(OptionsTest, ValidatedSelectsTheCurrentNoteAgainAndRedraws) {
    t.app.score.CurrentNote = 1;
    t.app.core.EditFocus = false;
    // Drops the calls recorded so far, so the redraw found below can come from OptionsValidated
    // alone.
    t.view.calls.clear();
    OptionsValidated(Scope());
    EXPECT_TRUE(t.app.core.EditFocus);
    EXPECT_TRUE(t.view.calls.contains("RedrawScore"));
}

struct UnwritableCase {
    const char* name;
    QString fontName;
};

class OptionsUnwritableTest : public OptionsTest, public testing::WithParamInterface<UnwritableCase> {};

// A separator inside a value would split it in two and shift every later field, and a value over
// the length limit could not be read back. The save is abandoned as a whole, with a beep and no
// message.
TEST_P(OptionsUnwritableTest, ABoxTheFileCannotHoldBeepsAndWritesNothing) {
    const QByteArray before = t.ReadFile(t.SettingsPath());
    OptionsBoxes boxes = OptionsOpened(Scope());
    boxes.FontName[1] = GetParam().fontName;
    boxes.LineHeight = "2400";
    // True although nothing was written: the result says whether the dialog may close, not whether
    // the file was saved.
    ASSERT_TRUE(ValiderOptions(Scope(), boxes));
    EXPECT_EQ(t.prompts.Beeps(), 1);
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_EQ(t.ReadFile(t.SettingsPath()), before);
    // The globals follow the boxes all the same, as the dialog goes on closing.
    EXPECT_EQ(t.app.display.LineHeight, 2400);
}

INSTANTIATE_TEST_SUITE_P(
    Values, OptionsUnwritableTest,
    testing::Values(UnwritableCase{"FieldSeparator", QStringLiteral("Arial") + kSep + QStringLiteral("Bold")},
                    UnwritableCase{"LongerThanTheReaderTakes", QString(1001, QLatin1Char('a'))}),
    [](const testing::TestParamInfo<UnwritableCase>& info) { return std::string(info.param.name); });

// The longest value still accepted, one character below the refused case above. Reading it back
// shows that writer and reader agree on the limit.
TEST_F(OptionsTest, AValueOfAThousandCharactersIsWrittenAndReadBack) {
    OptionsBoxes boxes = OptionsOpened(Scope());
    boxes.FontName[1] = QString(1000, QLatin1Char('a'));
    ASSERT_TRUE(ValiderOptions(Scope(), boxes));
    EXPECT_EQ(Setting(AuthorFont), QString(1000, QLatin1Char('a')));
    EXPECT_EQ(t.prompts.Beeps(), 0);
    EXPECT_TRUE(t.app.errors.Journal().isEmpty());
}

TEST_F(OptionsTest, AWriteThatReallyFailsTellsTheProgramFolderAndKeepsTheFile) {
    const QByteArray before = t.ReadFile(t.SettingsPath());
    // The callback runs in a child process, so its changes to the app's memory do not reach this
    // one. Whatever needs checking is packed into the returned bytes.
    const ChildOutcome child = RunWhereFilesCannotGrow([&] {
        OptionsBoxes boxes = OptionsOpened(Scope());
        boxes.LeftMargin = "999";
        const bool closed = ValiderOptions(Scope(), boxes);
        QString report = closed ? QStringLiteral("closed\n") : QStringLiteral("open\n");
        // One line per prompt, with title, text and buttons, followed by the journal. A second
        // message or a missing one would change the report.
        for (const AskedPrompt& asked : t.prompts.Asked())
            report += asked.title + "|" + asked.text + "|" + QString::number(int(asked.buttons)) + "\n";
        report += t.app.errors.Journal();
        return report.toUtf8();
    });
    ASSERT_TRUE(child.exited);
    // Compared character for character, including the missing space after "dans" and the one
    // before the full stop.
    const QString message = "Impossible d'écrire dans" + t.folder.path() +
                            " . Verifiez que le disque n'est pas plein ou protégé en écriture.";
    // The dialog closes despite the failure. The journal repeats the message and adds the system's
    // reason, here the error for a file that grows past its limit.
    EXPECT_EQ(QString::fromUtf8(child.report), "closed\nBrisalto|" + message + "|" +
                                                   QString::number(int(PromptButtons::Ok)) +
                                                   "\n* Brisalto - " + message + " (File too large)\r\n");
    // Checked from the parent on the real file: a failed write must leave the old settings byte
    // for byte, not a truncated file.
    EXPECT_EQ(t.ReadFile(t.SettingsPath()), before);
}

struct FontGroupCase {
    const char* name;
    FontGroup group;
    const char* size;
};

class OptionsFontTest : public OptionsTest, public testing::WithParamInterface<FontGroupCase> {};

// The chooser returns a face, a size and a colour, but the size is ignored: 30 is chosen and the
// group still gets its fixed 18, 16 or 12.
TEST_P(OptionsFontTest, AConfirmedChoiceGivesTheGroupItsFaceColourAndFixedSize) {
    const FontGroupCase c = GetParam();
    OptionsBoxes boxes = OptionsOpened(Scope());
    // An unusual colour, so that the preset recorded by the chooser proves the group's current
    // colour was handed to it.
    boxes.Colour[c.group] = 0x112233;
    const OptionsBoxes before = boxes;
    choosers.QueueFont("Liberation Mono", 30, 0x445566);
    ModifierFont(Scope(), boxes, c.group);
    EXPECT_EQ(choosers.fontPresets, std::vector<int32_t>{0x112233});
    EXPECT_EQ(boxes.FontName[c.group], "Liberation Mono");
    EXPECT_EQ(boxes.Colour[c.group], 0x445566);
    EXPECT_EQ(boxes.FontSize[c.group], QString::fromUtf8(c.size));
    // The group values serve as indexes into the name, size and colour arrays, so the loop visits
    // the two other groups and checks that nothing spilled over.
    for (int other = TitleGroup; other <= HarmoGroup; ++other) {
        if (other == c.group)
            continue;
        EXPECT_EQ(boxes.FontName[other], before.FontName[other]);
        EXPECT_EQ(boxes.FontSize[other], before.FontSize[other]);
        EXPECT_EQ(boxes.Colour[other], before.Colour[other]);
    }

    // The queue is empty by now, which the fake chooser treats as a cancel; the earlier choice
    // must stay.
    ModifierFont(Scope(), boxes, c.group); // cancelled
    EXPECT_EQ(boxes.FontName[c.group], "Liberation Mono");
    EXPECT_EQ(boxes.Colour[c.group], 0x445566);
    EXPECT_TRUE(t.prompts.Asked().empty());
}

INSTANTIATE_TEST_SUITE_P(Groups, OptionsFontTest,
                         testing::Values(FontGroupCase{"Title", TitleGroup, "18"},
                                         FontGroupCase{"Author", AuthorGroup, "16"},
                                         FontGroupCase{"Harmonica", HarmoGroup, "12"}),
                         [](const testing::TestParamInfo<FontGroupCase>& info) {
                             return std::string(info.param.name);
                         });

// The user sees a general message with the number 29 in the title, while the cause given by the
// chooser goes to the journal. The boxes keep their font.
TEST_F(OptionsTest, AChooserThatCannotOpenReportsCodeTwentyNine) {
    OptionsBoxes boxes = OptionsOpened(Scope());
    const OptionsBoxes before = boxes;
    choosers.QueueFontOutcome({FontDialogOutcome::Failed, "Polices", "Erreur 4"});
    ModifierFont(Scope(), boxes, AuthorGroup);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, "Polices - Erreur #29");
    EXPECT_EQ(t.prompts.Asked()[0].text, "Impossible d'ouvrir la boite de dialogue Fonts !");
    EXPECT_EQ(t.app.errors.Journal(), "* Polices - Erreur 4\r\n");
    EXPECT_EQ(boxes.FontName, before.FontName);
}

TEST_F(OptionsTest, AColourBoxTakesTheChosenColourAndKeepsItsOwnOnCancel) {
    OptionsBoxes boxes = OptionsOpened(Scope());
    choosers.QueueColour(0x00AA00);
    // Index 4 is the tablature arrow colour. The result tells the caller whether a colour was
    // chosen, and the change stays in the boxes until ValiderOptions.
    EXPECT_TRUE(ChooseBoxColour(Scope(), boxes, 4));
    EXPECT_EQ(boxes.Colour[4], 0x00AA00);
    choosers.QueueColour(std::nullopt);
    EXPECT_FALSE(ChooseBoxColour(Scope(), boxes, 4));
    EXPECT_EQ(boxes.Colour[4], 0x00AA00);
    // Preset to the box's colour: the delivered red, then the one just chosen.
    EXPECT_EQ(choosers.colourPresets, (std::vector<int32_t>{0x0000FF, 0x00AA00}));
}

} // namespace
