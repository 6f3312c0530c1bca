// Changes settings for ever, so that a test can kill it in the middle of a write. Argument: Param.rtf.
// Setting 17 holds the number of the change and a long tail; the other settings are written as they were.
// Most of the time goes into writing the whole file, so that a kill mostly lands inside a write.
#include "core/errors.h"
#include "files/settings_file.h"

#include <QStringList>
#include <cstdio>
#include <unistd.h>

namespace {

class SilentPrompts : public Prompts {
public:
    int Ask(const QString&, const QString& text, PromptButtons, PromptIcon) override {
        std::fprintf(stderr, "asked: %s\n", qPrintable(text));
        return AnswerOk;
    }
    void Beep() override {}
};

constexpr int kWholeWritesPerChange = 20;

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_crash_driver <Param.rtf>\n");
        return 2;
    }
    SilentPrompts prompts;
    ErrorReporter errors(prompts);
    SettingsFile settings(QString::fromLocal8Bit(argv[1]), errors, [] { _exit(3); });
    QStringList values;
    for (int index = 0; index < kSettingCount; ++index)
        values << settings.ExtractParamètre(index).ToText();
    const QString tail(700, QLatin1Char('x'));
    for (long change = 1;; ++change) {
        const int other = static_cast<int>(change % kSettingCount);
        if (other != LastModel)
            settings.ChangeParamètre(other, values[other]);
        for (int write = 0; write < kWholeWritesPerChange; ++write, ++change) {
            values[LastModel] = QString::number(change) + QLatin1Char(' ') + tail;
            settings.WriteAllParamètres(values);
        }
        settings.ChangeParamètre(LastModel, QString::number(change) + QLatin1Char(' ') + tail);
    }
}
