// The loosely typed value that the record and settings readers return: a text or a number.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class LooseValue {
public:
    LooseValue() = default;
    static LooseValue Text(QString text);
    static LooseValue Number(double number);

    bool IsText() const { return !isNumber_; }
    bool IsNumber() const { return isNumber_; }
    // A number gives its decimal text ("-1", "0").
    QString ToText() const;
    // The number, or numeric text read as a number; nullopt for any other text.
    std::optional<double> ToNumber() const;
    // Numeric text or a number, rounded to the nearest integer with halves to even; nullopt when the
    // text is not a number or the value does not fit 16 bits.
    std::optional<int16_t> ToInt() const;
    // "Vrai"/"Faux"/"True"/"False" in any case, or a number (0 false, anything else true).
    std::optional<bool> ToBool() const;
    // True for a text value that is empty (an empty record or field).
    bool IsEmptyText() const { return !isNumber_ && text_.isEmpty(); }

    bool operator==(const LooseValue& other) const = default;

private:
    bool isNumber_ = false;
    double number_ = 0;
    QString text_;
};

// The same conversions on a field's text. Numeric text may have blanks around it, a sign, a decimal
// point and an exponent.
std::optional<double> TextToNumber(const QString& text);
std::optional<int16_t> TextToInt(const QString& text);
std::optional<bool> TextToBool(const QString& text);
// The words the editor's own writers use for booleans.
QString BoolText(bool value);
// Rounds to a 16-bit integer, halves to even; nullopt out of range.
std::optional<int16_t> RoundToInt16(double value);
