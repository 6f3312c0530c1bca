// Record texts rewritten: one field replaced, and the key signature as record 1 holds it.
#pragma once

#include <QString>
#include <array>

// `record` with field `field` replaced by `value`; fields it lacks are added empty.
QString WithField(const QString& record, int field, const QString& value);
// The seven key digits of record 1: digit i "1" for the i-th sharp of the key, "2" for the i-th flat,
// "0" otherwise.
QString KeyDigits(const std::array<bool, 8>& sharps, const std::array<bool, 8>& flats);
