// The MIDI context of the application: its own parts and the file writer it was given.
#include "midi/midi_context.h"

#include "app/application.h"
#include "app/midi_scope_of.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompts.h"
#include "support/faulty_file_writer.h"

#include <QFile>
#include <QTemporaryDir>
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
    // The real writer when none was set: the file is replaced on the disk.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Temp.mid"));
    EXPECT_TRUE(ReplaceFile(context.fileWriter, path, QByteArrayLiteral("MThd")).ok);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArrayLiteral("MThd"));
}

TEST(MidiContextOf, UsesTheWriterTheApplicationWasGiven) {
    FakePrompts prompts;
    FakeFileDialogs dialogs;
    Application app(QStringLiteral("/program"), prompts, dialogs);
    const MidiContext context = MidiContextOf(app);
    // Wired after the context was made, the writer is still the one the context writes through.
    FaultyFileWriter writer(FaultyFileWriter::Fault::AtBegin);
    app.fileWriter.Wire(writer);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Temp.mid"));
    EXPECT_FALSE(ReplaceFile(context.fileWriter, path, QByteArrayLiteral("MThd")).ok);
    EXPECT_EQ(writer.begun, 1);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
