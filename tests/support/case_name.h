// Names of parameterised cases: GoogleTest takes letters, digits and '_' only.
#pragma once

#include <QString>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

// The letters and digits of `text`, accents dropped, each other run of characters one '_'; no '_' at
// either end, and nothing when no letter or digit is left.
inline std::string CaseText(const QString& text) {
    std::string name;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.unicode() < 128 && c.isLetterOrNumber()) {
            name += char(c.unicode());
        } else if (c.category() != QChar::Mark_NonSpacing && !name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') {
        name.pop_back();
    }
    return name;
}
inline std::string CaseText(const char* text) {
    return CaseText(QString::fromUtf8(text));
}

// A number in a name: -5 is "Minus5", 0.5 is "0_5".
inline std::string CaseNumber(double n) {
    const std::string sign = n < 0 ? "Minus" : "";
    const QString digits = QString::number(std::fabs(n), 'g', 10);
    return sign + CaseText(digits);
}

// `word` then the case's index, then the letters and digits of `text` when it has any: for cases told
// apart by texts that may read alike once reduced to a name.
inline std::string CaseName(std::string_view word, std::size_t index, const QString& text = QString()) {
    const std::string rest = CaseText(text);
    return std::string(word) + std::to_string(index) + (rest.empty() ? "" : "_" + rest);
}
inline std::string CaseName(std::string_view word, std::size_t index, const char* text) {
    return CaseName(word, index, QString::fromUtf8(text));
}
