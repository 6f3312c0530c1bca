// Conversions of the loosely typed reader results, with the rules the score and settings files rely on.
#include "core/loose_value.h"

#include <cmath>
#include <limits>

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Whole numbers of up to 15 digits are exact in a double.
constexpr int kExactDigits = 15;

} // namespace

LooseValue LooseValue::Text(QString text) {
    LooseValue value;
    value.text_ = std::move(text);
    return value;
}

LooseValue LooseValue::Number(double number) {
    LooseValue value;
    value.isNumber_ = true;
    value.number_ = number;
    return value;
}

QString LooseValue::ToText() const {
    if (!isNumber_) {
        return text_;
    }
    // Whole numbers print without a decimal part or an exponent ("-1", "150").
    if (std::isfinite(number_) && std::trunc(number_) == number_ && std::fabs(number_) < 1e15) {
        return QString::number(static_cast<long long>(number_));
    }
    return QString::number(number_, 'g', 15);
}

std::optional<double> LooseValue::ToNumber() const {
    if (isNumber_) {
        return number_;
    }
    return TextToNumber(text_);
}

std::optional<int16_t> LooseValue::ToInt() const {
    if (isNumber_) {
        return RoundToInt16(number_);
    }
    return TextToInt(text_);
}

std::optional<bool> LooseValue::ToBool() const {
    if (isNumber_) {
        return number_ != 0;
    }
    return TextToBool(text_);
}

std::optional<double> TextToNumber(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    qsizetype i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        ++i;
    }
    int digits = 0;
    qint64 whole = 0;
    while (i < end && IsDigit(text[i])) {
        whole = digits < kExactDigits ? whole * 10 + (text[i].unicode() - u'0') : whole;
        ++i;
        ++digits;
    }
    // Most fields are plain whole numbers: read exactly as the conversion below would read them.
    if (i == end && digits > 0 && digits <= kExactDigits) {
        const double value = static_cast<double>(whole);
        return text[begin] == u'-' ? -value : value;
    }
    if (i < end && text[i] == u'.') {
        ++i;
        while (i < end && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < end && (text[j] == u'+' || text[j] == u'-')) {
            ++j;
        }
        const qsizetype exponentStart = j;
        while (j < end && IsDigit(text[j])) {
            ++j;
        }
        if (j == exponentStart) {
            return std::nullopt;
        }
        i = j;
    }
    if (i != end) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QStringView(text).mid(begin, end - begin).toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

std::optional<int16_t> TextToInt(const QString& text) {
    const std::optional<double> number = TextToNumber(text);
    if (!number) {
        return std::nullopt;
    }
    return RoundToInt16(*number);
}

std::optional<bool> TextToBool(const QString& text) {
    // The words as the program writes them, before the comparisons that ignore case.
    if (text == u"Faux") {
        return false;
    }
    if (text == u"Vrai") {
        return true;
    }
    if (text.compare(u"Vrai", Qt::CaseInsensitive) == 0 || text.compare(u"True", Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(u"Faux", Qt::CaseInsensitive) == 0 || text.compare(u"False", Qt::CaseInsensitive) == 0) {
        return false;
    }
    const std::optional<double> number = TextToNumber(text);
    if (!number) {
        return std::nullopt;
    }
    return *number != 0;
}

QString BoolText(bool value) {
    return value ? QStringLiteral("Vrai") : QStringLiteral("Faux");
}

std::optional<int16_t> RoundToInt16(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    double rounded = std::floor(value);
    const double fraction = value - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        rounded += 1.0;
    }
    if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int16_t>(rounded);
}
