// The header, the conductor track and the track set-ups as hex text.
#include "midi/track_texts.h"

#include "midi/event_values.h"
#include "midi/hex_text.h"

#include <algorithm>
#include <cmath>

namespace {

// The set-up and the end of track: what a track holds besides its events.
constexpr int kTrackFixedBytes = 97;

void AppendBytes(QString& text, std::initializer_list<int> bytes) {
    for (int byte : bytes) {
        text.append(QLatin1Char(' '));
        AppendHexByte(text, byte);
    }
}

// Registered parameter 0 (pitch-bend range) at 8 semitones, then the wheel centred.
void AppendBendSetUp(QString& text, int channel) {
    AppendBytes(text, {0x00, 0xB0 | channel, 0x64, 0x00, 0x00, 0x65, 0x00, 0x00, 0x06, 0x08});
    AppendBytes(text, {0x00, 0xE0 | channel, 0x00, 0x40});
}

void AppendBothChannels(QString& text, int a, int controller, int value) {
    AppendBytes(text, {0x00, 0xB0 | a, controller, value, 0x00, 0xB0 | (a + 1), controller, value});
}

} // namespace

QString HeaderChunkText(const QString& trackCountText) {
    constexpr int division = kQuarterTicks;
    QString text = QStringLiteral("4D 54 68 64 00 00 00 06 00 01");
    AppendBytes(
        text, {0x00, static_cast<int>(HexTextValue(trackCountText) & 0xFF), division >> 8, division & 0xFF});
    return text;
}

QString ConductorTrackText(int tempo, int beats, int unit) {
    // A tempo no time can be given for keeps the MIDI default of 120 a minute; the build refuses it before.
    const int32_t quarter = QuarterMicroseconds(tempo).value_or(500000);
    const MidiTimeSignature signature = TimeSignatureOf(beats, unit);
    constexpr int kClocksPerClick = 24;
    constexpr int kThirtySecondsPerQuarter = 8;
    QString text = QStringLiteral("4D 54 72 6B 00 00 00 17 00 FF 51 03");
    AppendBytes(text, {quarter >> 16, (quarter >> 8) & 0xFF, quarter & 0xFF});
    text.append(QLatin1String(" 00 FF 03 00 00 FF 58 04"));
    AppendBytes(text, {signature.beats, signature.unitPower, kClocksPerClick, kThirtySecondsPerQuarter});
    text.append(QLatin1String(" 00 FF 2F 00"));
    return text;
}

QString TrackSetupText(const TrackSetup& setup) {
    const int a = setup.firstChannel;
    const int b = setup.firstChannel + 1;
    QString text = QStringLiteral("00 FF 03 07 50 69 73 74 65 20");
    AppendBytes(text, {0x30 + setup.trackNumber});
    AppendBendSetUp(text, a);
    AppendBendSetUp(text, b);
    AppendBytes(text, {0x00, 0xC0 | a, setup.programA, 0x00, 0xC0 | b, setup.programB});
    AppendBothChannels(text, a, 0x07, setup.volume);
    AppendBothChannels(text, a, 0x0A, 0x40);
    for (int controller : {0x5D, 0x5B, 0x5C, 0x5F})
        AppendBothChannels(text, a, controller, 0x00);
    return text;
}

int ProgramByte(const QString& instrumentCode) {
    return static_cast<int>(std::clamp<int64_t>(HexTextValue(instrumentCode) - 1, 0, 127));
}

int VolumeByte(const QString& volumeCode) {
    return static_cast<int>(std::clamp<int64_t>(HexTextValue(volumeCode), 0, 127));
}

QString TrackHeadingText(qsizetype eventChars) {
    const auto length = static_cast<uint32_t>(std::nearbyint(eventChars / 3.0) + kTrackFixedBytes);
    QString text = QStringLiteral("4D 54 72 6B");
    AppendBytes(
        text, {int(length >> 24), int((length >> 16) & 0xFF), int((length >> 8) & 0xFF), int(length & 0xFF)});
    return text;
}
