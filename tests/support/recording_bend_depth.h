// A bend-depth source for the drawing tests: answers every bend with one depth and keeps what it was asked.
#pragma once

#include "render/bend_depth.h"

#include <QStringList>

class RecordingBendDepth final : public BendDepthSource {
public:
    explicit RecordingBendDepth(int depth) : depth_(depth) {}
    int Semitones(const QString& holes, int breath, int pitch) const override {
        asked << QStringLiteral("%1 %2 %3").arg(holes).arg(breath).arg(pitch);
        return depth_;
    }
    // "holes breath pitch" of every question.
    mutable QStringList asked;

private:
    int depth_;
};
