// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/prescription_dates.h"

#include "dispensing/dispensing_routines.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"

namespace tarvan::dispensing {

namespace {

// A box text read as a whole number; blanks around it are ignored, anything else fails.
std::optional<int> number(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 4 || !IsDigitsOnly(t))
        return std::nullopt;
    return t.toInt();
}

QString two(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<StoredDate> storedDate(const QString &year, const QString &month, const QString &day)
{
    const auto y = number(year), m = number(month), d = number(day);
    if (!y || !m || !d || year.trimmed().size() != 4 || !isValidPersianDate(*y, *m, *d))
        return std::nullopt;
    const QString yy = QString::number(*y), mm = two(*m), dd = two(*d);
    return StoredDate{yy + mm + dd, yy + QLatin1Char('/') + mm + QLatin1Char('/') + dd};
}

std::optional<HeaderDates> splitPrescriptionDate(const QString &date)
{
    if (date.size() != 10 || date.at(4) != QLatin1Char('/') || date.at(7) != QLatin1Char('/'))
        return std::nullopt;
    const QString y = date.left(4);
    QString m = date.mid(5, 2), d = date.mid(8, 2);
    if (m == QLatin1String("09") && d == QLatin1String("31")) {
        m = QStringLiteral("10");
        d = QStringLiteral("01");
    }
    const auto visit = storedDate(y, m, d);
    if (!visit)
        return std::nullopt;
    const QString lastDay = two(persianMonthLength(y.toInt(), m.toInt()));
    const auto validity = storedDate(y, m, lastDay);
    if (!validity)
        return std::nullopt;
    HeaderDates h;
    h.prescriptionDate = visit->slashed;
    h.compact = visit->compact;
    h.year = y;
    h.visitYear = y;
    h.visitMonth = m;
    h.visitDay = d;
    h.validityYear = y;
    h.validityMonth = m;
    h.validityDay = lastDay;
    h.visit = *visit;
    h.validity = *validity;
    return h;
}

QString compactOfSavedDate(const QString &savedDate)
{
    const QString t = savedDate.left(10);
    return t.left(4) + t.mid(5, 2) + t.mid(8, 2);
}

BoxCheck checkYearBox(const QString &text)
{
    const auto y = number(text);
    if (!y || *y < 1380)
        return {};
    return {true, QString::number(*y)};
}

BoxCheck checkMonthBox(const QString &text)
{
    const auto m = number(text);
    if (!m || *m < 1 || *m > 12)
        return {};
    return {true, two(*m)};
}

BoxCheck checkDayBox(const QString &text, const QString &year, const QString &month)
{
    const auto d = number(text);
    if (!d || *d < 1)
        return {};
    int bound = 31;
    const auto y = number(year), m = number(month);
    if (y && m && *y >= 1 && *m >= 1 && *m <= 12)
        bound = persianMonthLength(*y, *m);
    if (*d > bound)
        return {};
    return {true, two(*d)};
}

bool validityBeforeVisit(const QString &visitSlashed, const QString &validitySlashed)
{
    return validitySlashed < visitSlashed;
}

std::optional<QString> rolledPrescriptionDate(const QString &shownDate, const QString &previousToday,
                                              const QString &newToday)
{
    if (newToday.isEmpty() || shownDate != previousToday || shownDate == newToday)
        return std::nullopt;
    return newToday;
}

MidnightRoll::MidnightRoll(std::function<QString()> shownDate,
                           std::function<void(const QString &)> setDate)
    : m_shownDate(std::move(shownDate)), m_setDate(std::move(setDate)),
      m_today(Session::instance().persianDate())
{
    m_connection = QObject::connect(&Session::instance(), &Session::dateChanged,
                                    [this](const QString &today) { dayChanged(today); });
}

MidnightRoll::~MidnightRoll()
{
    QObject::disconnect(m_connection);
}

void MidnightRoll::dayChanged(const QString &newToday)
{
    const QString previous = m_today;
    m_today = newToday;
    if (const auto rolled = rolledPrescriptionDate(m_shownDate(), previous, newToday))
        m_setDate(*rolled);
}

} // namespace tarvan::dispensing
