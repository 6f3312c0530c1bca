// Remainders and quotients by repeated subtraction, as the layout's 1-based cycles expect them.
#include "core/arithmetic.h"

#include "core/errors.h"
#include "core/loose_value.h"

#include <cmath>
#include <limits>

namespace {

// No quotient above 999 is ever needed; more subtractions mean the arguments are wrong.
constexpr int kMaxSubtractions = 1000;

// Arguments arrive as any number and are taken as 16-bit integers; values beyond 16 bits are held at the
// nearest end of the range so that the subtraction guard still catches them.
int ToInt16Saturated(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (const std::optional<int16_t> rounded = RoundToInt16(value)) {
        return *rounded;
    }
    return value < 0 ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int16_t>::max();
}

void ReportArithmetic(ErrorReporter& errors, const QString& description) {
    errors.Beep();
    errors.ReportError(0, QStringLiteral("Brisalto"), description);
}

QString ZeroDivisor(const char* function) {
    return QStringLiteral("Erreur: diviseur nul dans la fonction ") + QLatin1String(function) + u'.';
}

QString EndlessLoop(const char* function) {
    return QStringLiteral("Erreur: boucle sans fin dans la fonction ") + QLatin1String(function) + u'.';
}

int HexDigitValue(QChar c) {
    if (c >= u'0' && c <= u'9') {
        return c.unicode() - u'0';
    }
    if (c >= u'A' && c <= u'F') {
        return c.unicode() - u'A' + 10;
    }
    return 0;
}

} // namespace

int16_t Reste(double a, double b, ErrorReporter& errors) {
    int dividend = ToInt16Saturated(a);
    const int divisor = ToInt16Saturated(b);
    if (divisor == 0) {
        ReportArithmetic(errors, ZeroDivisor("Reste"));
        return 0;
    }
    if (dividend < divisor) {
        return static_cast<int16_t>(dividend);
    }
    for (int i = 0; i < kMaxSubtractions; ++i) {
        if (dividend <= 0) {
            return static_cast<int16_t>(dividend);
        }
        dividend -= divisor;
    }
    ReportArithmetic(errors, EndlessLoop("Reste"));
    return 0;
}

int16_t ResteP(double a, int16_t b, ErrorReporter& errors) {
    int dividend = ToInt16Saturated(a);
    const int divisor = b;
    if (divisor == 0) {
        ReportArithmetic(errors, ZeroDivisor("ResteP"));
        return 0;
    }
    if (dividend < divisor) {
        return static_cast<int16_t>(dividend);
    }
    for (int i = 0; i < kMaxSubtractions; ++i) {
        if (dividend <= 0) {
            return static_cast<int16_t>(divisor + dividend);
        }
        dividend -= divisor;
    }
    ReportArithmetic(errors, EndlessLoop("ResteP"));
    return 0;
}

int16_t Entier(int16_t a, int16_t b, ErrorReporter& errors) {
    int dividend = a;
    const int divisor = b;
    if (divisor == 0) {
        ReportArithmetic(errors, ZeroDivisor("Entier"));
        return 0;
    }
    if (dividend < divisor) {
        return 0;
    }
    int subtractions = 0;
    for (int i = 0; i < kMaxSubtractions; ++i) {
        if (dividend <= 0) {
            return static_cast<int16_t>(subtractions - 1);
        }
        dividend -= divisor;
        ++subtractions;
    }
    ReportArithmetic(errors, EndlessLoop("Entier"));
    return 0;
}

int HexToByte(const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    return HexDigitValue(text.front()) * 16 + HexDigitValue(text.back());
}
