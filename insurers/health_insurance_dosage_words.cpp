// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_dosage_words.h"

#include <QList>
#include <utility>

namespace tarvan::insurers {

namespace {

using WordTable = QList<std::pair<QString, QString>>;

QString lookUp(const WordTable &table, const QString &word)
{
    for (const auto &[english, persian] : table)
        if (english == word)
            return persian;
    return {};
}

} // namespace

QString handOffDosageText(const QString &word)
{
    static const WordTable table{
        {QStringLiteral("Every two hours"), QStringLiteral(u"هر2ساعت")},
        {QStringLiteral("Every three hours"), QStringLiteral(u"هر3ساعت")},
        {QStringLiteral("Every four hours"), QStringLiteral(u"هر4ساعت")},
        {QStringLiteral("Every six hours"), QStringLiteral(u"هر6ساعت")},
        {QStringLiteral("Every eight hours"), QStringLiteral(u"هر8ساعت")},
        {QStringLiteral("Every twelve hours"), QStringLiteral(u"هر12ساعت")},
        {QStringLiteral("Every thirty six hours"), QStringLiteral(u"هر36ساعت")},
        {QStringLiteral("Once a day"), QStringLiteral(u"روزي يکعدد")},
        {QStringLiteral("Every other day"), QStringLiteral(u"يک روز درميان")},
        {QStringLiteral("Every other night"), QStringLiteral(u"يک شب در ميان")},
        {QStringLiteral("Twice a day"), QStringLiteral(u"دو بار در روز")},
        {QStringLiteral("TDS Three times a day"), QStringLiteral(u"سه بار در روز")},
        {QStringLiteral("QD Four times a day"), QStringLiteral(u"چهار بار در روز")},
        {QStringLiteral("Every ten days"), QStringLiteral(u"هر 10 روز")},
        {QStringLiteral("Every twenty eight days"), QStringLiteral(u"هر 28 روز")},
        {QStringLiteral("Every hour"), QStringLiteral(u"هر ساعت")},
        {QStringLiteral("Every week"), QStringLiteral(u"هر هفته")},
        {QStringLiteral("Every month"), QStringLiteral(u"هر ماه")},
        {QStringLiteral("Every year"), QStringLiteral(u"هر سال")},
        {QStringLiteral("Every morning"), QStringLiteral(u"هر صبح")},
        {QStringLiteral("Every night"), QStringLiteral(u"هر شب")},
        {QStringLiteral("Every other week"), QStringLiteral(u"هر دو هفته")},
        {QStringLiteral("Every three week"), QStringLiteral(u"هر سه هفته")},
        {QStringLiteral("Twice a week"), QStringLiteral(u"دو روز در هفته")},
        {QStringLiteral("Every three months"), QStringLiteral(u"هر سه ماه")},
        {QStringLiteral("Every six months"), QStringLiteral(u"هر شش ماه")},
        {QStringLiteral("Five days a week"), QStringLiteral(u"پنج روز در هفته")},
        {QStringLiteral("As directed"), QStringLiteral(u"طبق دستور")},
        {QStringLiteral("As needed"), QStringLiteral(u"درصورت نياز")},
    };
    return lookUp(table, word);
}

QString importDosageText(const QString &word)
{
    static const WordTable table{
        {QStringLiteral("Every two hours"), QStringLiteral(u"هر2ساعت")},
        {QStringLiteral("Every three hours"), QStringLiteral(u"هر3ساعت")},
        {QStringLiteral("Every four hours"), QStringLiteral(u"هر4ساعت")},
        {QStringLiteral("Every six hours"), QStringLiteral(u"هر6ساعت")},
        {QStringLiteral("Every eight hours"), QStringLiteral(u"هر8ساعت")},
        {QStringLiteral("Every twelve hours"), QStringLiteral(u"هر12ساعت")},
        {QStringLiteral("Every thirty six hours"), QStringLiteral(u"هر36ساعت")},
        {QStringLiteral("Once a day"), QStringLiteral(u"هر روز")},
        {QStringLiteral("Every other day"), QStringLiteral(u"يک روز درميان")},
        {QStringLiteral("Every other night"), QStringLiteral(u"يک شب در ميان")},
        {QStringLiteral("TDS Three times a day"), QStringLiteral(u"سه بار در روز")},
        {QStringLiteral("QD Four times a day"), QStringLiteral(u"چهار بار در روز")},
        {QStringLiteral("Every ten days"), QStringLiteral(u"هر 10 روز")},
        {QStringLiteral("Every twenty eight days"), QStringLiteral(u"هر 28 روز")},
        {QStringLiteral("Every hour"), QStringLiteral(u"هر ساعت")},
        {QStringLiteral("Every week"), QStringLiteral(u"هر هفته")},
        {QStringLiteral("Every month"), QStringLiteral(u"هر ماه")},
        {QStringLiteral("Every year"), QStringLiteral(u"هر سال")},
        {QStringLiteral("Every morning"), QStringLiteral(u"هر صبح")},
        {QStringLiteral("Every night"), QStringLiteral(u"هر شب")},
        {QStringLiteral("Every other week"), QStringLiteral(u"هر دو هفته")},
        {QStringLiteral("Every three week"), QStringLiteral(u"هر سه هفته")},
        {QStringLiteral("Twice a week"), QStringLiteral(u"دو روز در هفته")},
        {QStringLiteral("Every three months"), QStringLiteral(u"هر سه ماه")},
        {QStringLiteral("Every six months"), QStringLiteral(u"هر شش ماه")},
        {QStringLiteral("Five days a week"), QStringLiteral(u"پنج روز در هفته")},
        {QStringLiteral("As directed"), QStringLiteral(u"طبق دستور")},
        {QStringLiteral("As needed"), QStringLiteral(u"درصورت نياز")},
    };
    return lookUp(table, word);
}

} // namespace tarvan::insurers
