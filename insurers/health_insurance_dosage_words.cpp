// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_dosage_words.h"

#include <QList>
#include <optional>

namespace tarvan::insurers {

namespace {

// One frequency word with the hand-off's text and, where it differs, the import's: an
// empty text there means the import's table has no such word.
struct DosageWord {
    QString english;
    QString handOff;
    std::optional<QString> importDiffers;
};

const QList<DosageWord> &dosageWords()
{
    static const QList<DosageWord> words{
        {QStringLiteral("Every two hours"), QStringLiteral(u"هر2ساعت"), std::nullopt},
        {QStringLiteral("Every three hours"), QStringLiteral(u"هر3ساعت"), std::nullopt},
        {QStringLiteral("Every four hours"), QStringLiteral(u"هر4ساعت"), std::nullopt},
        {QStringLiteral("Every six hours"), QStringLiteral(u"هر6ساعت"), std::nullopt},
        {QStringLiteral("Every eight hours"), QStringLiteral(u"هر8ساعت"), std::nullopt},
        {QStringLiteral("Every twelve hours"), QStringLiteral(u"هر12ساعت"), std::nullopt},
        {QStringLiteral("Every thirty six hours"), QStringLiteral(u"هر36ساعت"), std::nullopt},
        {QStringLiteral("Once a day"), QStringLiteral(u"روزي يکعدد"), QStringLiteral(u"هر روز")},
        {QStringLiteral("Every other day"), QStringLiteral(u"يک روز درميان"), std::nullopt},
        {QStringLiteral("Every other night"), QStringLiteral(u"يک شب در ميان"), std::nullopt},
        {QStringLiteral("Twice a day"), QStringLiteral(u"دو بار در روز"), QString()},
        {QStringLiteral("TDS Three times a day"), QStringLiteral(u"سه بار در روز"), std::nullopt},
        {QStringLiteral("QD Four times a day"), QStringLiteral(u"چهار بار در روز"), std::nullopt},
        {QStringLiteral("Every ten days"), QStringLiteral(u"هر 10 روز"), std::nullopt},
        {QStringLiteral("Every twenty eight days"), QStringLiteral(u"هر 28 روز"), std::nullopt},
        {QStringLiteral("Every hour"), QStringLiteral(u"هر ساعت"), std::nullopt},
        {QStringLiteral("Every week"), QStringLiteral(u"هر هفته"), std::nullopt},
        {QStringLiteral("Every month"), QStringLiteral(u"هر ماه"), std::nullopt},
        {QStringLiteral("Every year"), QStringLiteral(u"هر سال"), std::nullopt},
        {QStringLiteral("Every morning"), QStringLiteral(u"هر صبح"), std::nullopt},
        {QStringLiteral("Every night"), QStringLiteral(u"هر شب"), std::nullopt},
        {QStringLiteral("Every other week"), QStringLiteral(u"هر دو هفته"), std::nullopt},
        {QStringLiteral("Every three week"), QStringLiteral(u"هر سه هفته"), std::nullopt},
        {QStringLiteral("Twice a week"), QStringLiteral(u"دو روز در هفته"), std::nullopt},
        {QStringLiteral("Every three months"), QStringLiteral(u"هر سه ماه"), std::nullopt},
        {QStringLiteral("Every six months"), QStringLiteral(u"هر شش ماه"), std::nullopt},
        {QStringLiteral("Five days a week"), QStringLiteral(u"پنج روز در هفته"), std::nullopt},
        {QStringLiteral("As directed"), QStringLiteral(u"طبق دستور"), std::nullopt},
        {QStringLiteral("As needed"), QStringLiteral(u"درصورت نياز"), std::nullopt},
    };
    return words;
}

const DosageWord *find(const QString &word)
{
    for (const DosageWord &w : dosageWords())
        if (w.english == word)
            return &w;
    return nullptr;
}

} // namespace

QString handOffDosageText(const QString &word)
{
    const DosageWord *w = find(word);
    return w ? w->handOff : QString();
}

QString importDosageText(const QString &word)
{
    const DosageWord *w = find(word);
    return w ? w->importDiffers.value_or(w->handOff) : QString();
}

} // namespace tarvan::insurers
