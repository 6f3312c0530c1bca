// A partwise MusicXML document read into its parts, measures and the items of each measure in order.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct MxPitch {
    int step = 0; // 0 C, 1 D … 6 B
    int alter = 0;
    int octave = 4;
};

struct MxNote {
    bool rest = false;
    bool chord = false; // sounds with the note before it
    bool grace = false;
    MxPitch pitch;
    QString type; // "quarter", "eighth", …; empty when the file gives only a duration
    int dots = 0;
    int duration = 0; // in the measure's divisions
    int actual = 1;   // time-modification: `actual` notes in the time of `normal`
    int normal = 1;
    bool tieStop = false; // tied to the note before it
    bool slurStart = false;
    bool slurStop = false;
    int voice = 1;
    int staff = 1;
    QString lyric; // the first lyric line's text
};

struct MxHarmony {
    QString rootStep;
    int rootAlter = 0;
    QString kind; // "major", "minor-seventh", …
    QString bassStep;
    int bassAlter = 0;
};

struct MxBarline {
    bool left = false; // at the start of the measure, else at its end
    QString style;     // "light-heavy", "heavy-light", "light-light", …
    bool forwardRepeat = false;
    bool backwardRepeat = false;
    int times = 0;       // a backward repeat's count of plays, 0 when not given
    bool ending = false; // a volta bracket starts or ends here
};

struct MxItem {
    enum class Kind { Note, Backup, Forward, Harmony, Words, Tempo, Key, Time, Divisions, Clef, Barline };
    explicit MxItem(Kind kind) : kind(kind) {}
    Kind kind;
    MxNote note;
    int value = 0;  // Backup/Forward duration, Tempo, Key fifths, Time beats, Divisions
    int value2 = 0; // Time beat type
    int staff = 1;  // Harmony, Words, Clef
    QString text;   // Words
    MxHarmony harmony;
    MxBarline bar;
};

struct MxMeasure {
    QString number;
    std::vector<MxItem> items;
};

struct MxPart {
    QString id;
    QString name;
    int staves = 1;
    std::vector<MxMeasure> measures;
};

struct MxScore {
    QString title;
    QString composer;
    std::vector<MxPart> parts;
};

struct MxRead {
    MxScore score;
    QString error; // the reason the document could not be read whole; what was read before it stays
};

// Reads a partwise document. No DTD or external entity is fetched, and a document that declares entities
// of its own is refused before any is expanded.
MxRead ReadMusicXml(const QByteArray& xml);
