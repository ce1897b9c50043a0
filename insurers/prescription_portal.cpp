// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/prescription_portal.h"

#include "platform/settings.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace tarvan::insurers::portal {

namespace {

const QString NoAddress = QStringLiteral(u"نشاني سايت تامين اجتماعي در تنظيمات برنامه تعيين نشده است");
const QString NotEncrypted =
    QStringLiteral(u"نشاني سايت تامين اجتماعي امن نيست؛ نام کاربر و رمز فقط از راه رمزگذاري شده فرستاده مي شود");

// A text as a JavaScript string literal: JSON's quoting, so quotes, backslashes and line
// breaks stay characters of the value.
QString quotedValue(const QString &value)
{
    const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    QString literal = QString::fromUtf8(json.mid(1, json.size() - 2));
    // Two separators JSON leaves bare that older script engines end a line at.
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028")).replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

// The ids are the portal's own, fixed in this file; quoting them keeps the script whole all
// the same.
QString element(Frame frame, const QString &id)
{
    const QString prefix = frame == Frame::First ? QStringLiteral("window.frames[0].") : QString();
    return prefix + QStringLiteral("document.getElementById(") + quotedValue(id) + u')';
}

PortalStep script(const QString &text)
{
    return {PortalStep::Kind::Script, text, Frame::Top, {}};
}

PortalStep waitField(Frame frame, const QString &id)
{
    return {PortalStep::Kind::WaitField, {}, frame, id};
}

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

QString customerTypeCode(qint32 customerType)
{
    static const char *const codes[] = {"3020", "3021", "3022", "3024", "3025", "3026", "3027"};
    if (customerType < 1 || customerType > 7)
        return {};
    return QString::fromLatin1(codes[customerType - 1]);
}

BaseAddress checkBaseAddress(const QString &configured)
{
    const QString text = configured.trimmed();
    if (text.isEmpty())
        return {{}, NoAddress};
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return {{}, NotEncrypted};
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && isLoopback(url.host())))
        return {{}, NotEncrypted};
    QString address = url.toString(QUrl::FullyEncoded);
    while (address.endsWith(u'/'))
        address.chop(1);
    return {address, {}};
}

BaseAddress configuredBaseAddress()
{
    return checkBaseAddress(Settings::value(QString::fromLatin1(BaseAddressSetting)).toString());
}

QString originOf(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    if (scheme.isEmpty() || address.host().isEmpty())
        return {};
    const int defaultPort = scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
    QUrl origin;
    origin.setScheme(scheme);
    origin.setHost(address.host().toLower());
    if (address.port() != -1 && address.port() != defaultPort)
        origin.setPort(address.port());
    return origin.toString(QUrl::FullyEncoded);
}

bool onPortalOrigin(const QUrl &page, const QString &base)
{
    const BaseAddress checked = checkBaseAddress(base);
    if (!checked.ok())
        return false;
    const QString portal = originOf(QUrl(checked.address));
    return !portal.isEmpty() && originOf(page) == portal;
}

QString notOnPortalText(const QUrl &page)
{
    return QStringLiteral(u"صفحه ورود از سايت تامين اجتماعي تنظيم شده نيست (%1)؛ نام کاربر و رمز در آن نوشته نشد.")
        .arg(originOf(page).isEmpty() ? page.scheme() : originOf(page));
}

QString loginPage(const QString &base)
{
    return base + QStringLiteral("/captchaCheck.aspx?pagename=");
}

QString prescriptionPage(const QString &base)
{
    return base + QStringLiteral("//Forms/DrugStore/ApplyPrescDrug_1P.aspx?pagename=hdpApplyPrescDrug_1P");
}

bool showsPrescriptionPage(const QString &currentAddress, const QString &base)
{
    return currentAddress.compare(prescriptionPage(base), Qt::CaseInsensitive) == 0;
}

QString setFieldScript(Frame frame, const QString &id, const QString &value)
{
    return element(frame, id) + QStringLiteral(".value = ") + quotedValue(value);
}

QString setFieldScript(Frame frame, const QString &id, qint32 value)
{
    return setFieldScript(frame, id, QString::number(value));
}

QString pressScript(Frame frame, const QString &id)
{
    return element(frame, id) + QStringLiteral(".click()");
}

QString readFieldScript(Frame frame, const QString &id)
{
    return QStringLiteral("(function () { try { var v = ") + element(frame, id)
         + QStringLiteral(".value; return v == null ? '' : String(v); } catch (e) { return ''; } })()");
}

QString closeMessageScript()
{
    return QStringLiteral("aspxPWCBClick(event, 'ctl00_msgMain_dlgMessageDialog', -1)");
}

QList<PortalStep> loginSteps(const QString &user, const QString &password, const QString &base)
{
    const QString onPortal = QStringLiteral("if (window.location.origin === ") + quotedValue(originOf(QUrl(base)))
                           + QStringLiteral(") ");
    return {script(onPortal + setFieldScript(Frame::Top, QStringLiteral("ctl00_ContentPlaceHolder1_txtUID"), user)),
            script(onPortal + setFieldScript(Frame::Top, QStringLiteral("ctl00_ContentPlaceHolder1_txtPass"), password))};
}

QList<PortalStep> registrationSteps(const TPrescriptionInfo &info)
{
    const auto top = [](const char *id) { return QLatin1String("ctl00_ContentPlaceHolder1_") + QLatin1String(id); };
    QList<PortalStep> steps{
        script(setFieldScript(Frame::Top, top("txtBletSerial"), info.BookletSerial)),
        script(QStringLiteral("javascript:callGetBletInfo()")),
        waitField(Frame::Top, top("txtLastName")),
        script(setFieldScript(Frame::Top, top("txtMobile"), info.Mobile)),
        script(setFieldScript(Frame::Top, top("txtPrescDate"), info.PrescriptionDate)),
        script(setFieldScript(Frame::Top, top("cmbCustType"), customerTypeCode(info.CustomerType))),
        script(setFieldScript(Frame::Top, top("docid"), info.DoctorId)),
        script(QStringLiteral("javascript:callGetDoctorInfo()")),
        waitField(Frame::Top, top("txtSpecLastName")),
    };
    for (const TPrescriptionDetail &d : info.Details) {
        steps << script(setFieldScript(Frame::First, QStringLiteral("txtDrugCode"), d.Code))
              << script(QStringLiteral("javascript:window.frames[0].callGetDrugInfo()"))
              << waitField(Frame::First, QStringLiteral("txtDrugName"))
              << script(setFieldScript(Frame::First, QStringLiteral("txtDrugPrice"), d.Price))
              << script(setFieldScript(Frame::First, QStringLiteral("txtdrugNum"), d.Count))
              << script(QStringLiteral("javascript:window.frames[0].calcSum();"))
              << script(setFieldScript(Frame::First, QStringLiteral("txtdrugTimesADay"), d.TimesADay))
              << script(setFieldScript(Frame::First, QStringLiteral("txtdrugDose"), d.Dose))
              << PortalStep{PortalStep::Kind::WaitDocument, pressScript(Frame::First, QStringLiteral("imgbtnAdd")),
                            Frame::First, {}};
    }
    return steps;
}

PortalComparison comparePortal(const QList<PortalLine> &lines, const QList<TPrescriptionDetail> &details)
{
    PortalComparison result;
    QList<bool> used(details.size(), false);
    for (const PortalLine &line : lines) {
        const QString code = line.code.trimmed();
        int found = -1;
        for (int i = 0; i < details.size() && found < 0; ++i)
            if (!used[i] && details[i].Code.trimmed().compare(code, Qt::CaseInsensitive) == 0)
                found = i;
        if (found < 0) {
            result.marks.append({line.key, NotTyped});
            continue;
        }
        used[found] = true;
        const TPrescriptionDetail &d = details[found];
        const bool same = d.Count == line.count && d.TimesADay == line.timesADay && d.Dose == line.dose
                       && d.Price == line.price;
        result.marks.append({line.key, same ? SameValues : OtherValues});
    }
    for (int i = 0; i < details.size(); ++i)
        if (!used[i])
            result.unusedDetails << details[i];
    return result;
}

TPrescriptionInfo prescriptionInfo(const QString &nationalCode, const QString &councilNumber, const QString &visitDate,
                                   const QString &mobile, int kindIndex, const QList<PortalLine> &lines)
{
    TPrescriptionInfo info;
    info.BookletSerial = nationalCode.trimmed();
    info.DoctorId = councilNumber.trimmed();
    info.PrescriptionDate = visitDate.trimmed();
    info.Mobile = mobile.trimmed();
    info.CustomerType = kindIndex + 1;
    for (const PortalLine &l : lines)
        info.Details << TPrescriptionDetail{l.code, l.count, l.timesADay, l.dose, l.price};
    return info;
}

} // namespace tarvan::insurers::portal
