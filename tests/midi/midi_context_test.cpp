// The MIDI context of the application: its own parts and the file writer it was given.
#include "midi/midi_context.h"

#include "app/application.h"
#include "app/midi_scope_of.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompts.h"
#include "support/faulty_file_writer.h"

#include <gtest/gtest.h>

namespace {

TEST(MidiContextOf, TakesTheApplicationsParts) {
    FakePrompts prompts;
    FakeFileDialogs dialogs;
    Application app(QStringLiteral("/program"), prompts, dialogs);
    const MidiContext context = MidiContextOf(app);
    EXPECT_EQ(&context.midi, &app.midi);
    EXPECT_EQ(&context.score, &app.score);
    EXPECT_EQ(&context.layout, &app.layout);
    EXPECT_EQ(&context.errors, &app.errors);
    EXPECT_EQ(&context.prompts, &app.prompts);
    EXPECT_EQ(&context.fileWriter, &DefaultFileWriter()) << "the real writer when none was set";
}

TEST(MidiContextOf, UsesTheWriterTheApplicationWasGiven) {
    FakePrompts prompts;
    FakeFileDialogs dialogs;
    Application app(QStringLiteral("/program"), prompts, dialogs);
    FaultyFileWriter writer(FaultyFileWriter::Fault::AtBegin);
    app.fileWriter.Wire(writer);
    EXPECT_EQ(&MidiContextOf(app).fileWriter, &writer);
}

} // namespace
