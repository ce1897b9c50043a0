// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/cp1256.h"

#include <unicode/ucnv.h>

#include <memory>
#include <vector>

namespace tarvan {

namespace {

// Microsoft's current table, with all 256 bytes (U+06A9 at 0x98, U+06BE at 0xAA, ...).
// The plain "windows-1256" alias is ambiguous in ICU and may pick the older IBM table,
// which lacks several Persian letters.
constexpr const char *kConverterName = "ibm-9448_X100-2005";

using Converter = std::unique_ptr<UConverter, decltype(&ucnv_close)>;

Converter openConverter()
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter *converter = ucnv_open(kConverterName, &status);
    if (U_FAILURE(status))
        converter = nullptr;
    return Converter(converter, &ucnv_close);
}

QString unavailableMessage()
{
    return QStringLiteral("مبدل کدگذاري Windows-1256 در دسترس نيست.");
}

QString refusalMessage(const QString &text, qsizetype index)
{
    const char32_t code = QChar::isHighSurrogate(text.at(index).unicode())
                && index + 1 < text.size() && QChar::isLowSurrogate(text.at(index + 1).unicode())
            ? QChar::surrogateToUcs4(text.at(index), text.at(index + 1))
            : char32_t(text.at(index).unicode());
    qsizetype position = 1; // in characters, a surrogate pair counting once
    for (qsizetype i = 0; i < index; ++i) {
        if (QChar::isHighSurrogate(text.at(i).unicode()) && i + 1 < index
            && QChar::isLowSurrogate(text.at(i + 1).unicode()))
            ++i;
        ++position;
    }
    const QString shown = QChar::isSurrogate(code) ? QString() : QString::fromUcs4(&code, 1);
    const QString codeText =
            QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("کاراکتر «%1» (%2) در جايگاه %3 در کدگذاري Windows-1256 وجود ندارد.").arg(shown, codeText, QString::number(position));
}

} // namespace

std::optional<QByteArray> encodeCp1256(const QString &text, QString *error)
{
    if (text.isEmpty())
        return QByteArray();
    Converter converter = openConverter();
    if (!converter) {
        if (error)
            *error = unavailableMessage();
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr,
                          nullptr, &status);
    ucnv_setFallback(converter.get(), false);

    // One byte per character at most, so a buffer of the text's length never runs out.
    QByteArray out(text.size(), Qt::Uninitialized);
    std::vector<int32_t> offsets(size_t(text.size()));
    const UChar *const begin = reinterpret_cast<const UChar *>(text.utf16());
    const UChar *source = begin;
    char *target = out.data();
    ucnv_fromUnicode(converter.get(), &target, out.data() + out.size(), &source,
                     begin + text.size(), offsets.data(), true, &status);
    qsizetype failedAt = -1;
    if (U_FAILURE(status)) {
        UChar invalid[8];
        int8_t invalidLength = 8;
        UErrorCode ignored = U_ZERO_ERROR;
        ucnv_getInvalidUChars(converter.get(), invalid, &invalidLength, &ignored);
        if (U_FAILURE(ignored))
            invalidLength = 1;
        failedAt = (source - begin) - invalidLength;
        if (failedAt < 0 || failedAt >= text.size())
            failedAt = 0;
    }
    const qsizetype written = target - out.data();

    // ICU silently skips default-ignorable characters that have no byte (direction
    // embeddings, variation selectors, U+FEFF...). Each byte records the character it
    // came from; the first character without a byte is refused like any other, also when
    // it comes before the character the conversion stopped at.
    const qsizetype checkedUpTo = failedAt >= 0 ? failedAt : text.size();
    qsizetype expected = 0;
    for (qsizetype k = 0; k <= written && expected < checkedUpTo; ++k) {
        if (k == written || offsets[size_t(k)] != expected) {
            if (error)
                *error = refusalMessage(text, expected);
            return std::nullopt;
        }
        expected += (QChar::isHighSurrogate(text.at(expected).unicode())
                     && expected + 1 < text.size()
                     && QChar::isLowSurrogate(text.at(expected + 1).unicode()))
                ? 2
                : 1;
    }
    if (failedAt >= 0) {
        if (error)
            *error = refusalMessage(text, failedAt);
        return std::nullopt;
    }
    out.truncate(written);
    return out;
}

QString decodeCp1256(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    Converter converter = openConverter();
    if (!converter)
        return QString();
    // Each byte gives one UTF-16 unit.
    QString out(bytes.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
            ucnv_toUChars(converter.get(), reinterpret_cast<UChar *>(out.data()),
                          int32_t(out.size()), bytes.constData(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        return QString();
    out.truncate(length);
    return out;
}

} // namespace tarvan
