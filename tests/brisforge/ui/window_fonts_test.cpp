// Brisforge's windows at the desktop's font and at a large one: every text shows whole and no control
// stands over another.
#include "brisforge/fake_forge_services.h"
#include "brisforge/qstring_printer.h"
#include "brisforge/ui/forge_window.h"
#include "brisforge/ui/harmonica_view.h"
#include "brisforge/ui/note_label.h"
#include "brisforge/ui/note_window.h"
#include "support/ui/text_fits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace brisforge;
using text_fits::FontCase;

namespace {

const QString kRichter = QString(BRIS_SOURCE_DIR) + "/data/Modèles/Richter.md";

class ForgeFonts : public testing::TestWithParam<FontCase> {
protected:
    text_fits::ScopedApplicationFont font{GetParam().pointSize};
};

TEST_P(ForgeFonts, TheMainWindowShowsEveryTextWhole) {
    ForgeFixtureServices fixture(QString(BRIS_SOURCE_DIR) + "/data");
    ScriptedNoteChooser chooser;
    ForgeWindow window(fixture.services, chooser, {kRichter});
    window.ReadCommandLine();
    // Sharps and flats make the widest names.
    window.KeyBox().setCurrentText("F#");
    window.NameBox().setText("Paddy Richter.md");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.Harmo().Label(2, 4).text(), "C#");
    EXPECT_EQ(text_fits::WindowFaults(&window), QStringList());
    // The drawing and its note cells take the window's font.
    EXPECT_EQ(window.Harmo().Label(1, 3).font().pointSizeF(), QApplication::font().pointSizeF());
}

TEST_P(ForgeFonts, TheNoteChooserShowsItsCaptionAndEveryChoiceWhole) {
    QWidget owner;
    NoteWindow window(&owner);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(text_fits::WindowFaults(&window), QStringList());
    EXPECT_EQ(window.Letters().font().pointSizeF(), QApplication::font().pointSizeF());
}

INSTANTIATE_TEST_SUITE_P(Fonts, ForgeFonts, testing::ValuesIn(text_fits::kFontCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
