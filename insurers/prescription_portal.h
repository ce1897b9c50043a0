// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social-security provider portal, driven through an embedded browser: the record of
// what is typed, the portal's pages and prescription-kind codes, the scripts that type and
// press on its pages, the steps of the login and of a registration, the check of the
// portal's address, and the comparison of what was typed with the lines. No widgets here:
// the portal window only runs these steps.
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace tarvan::insurers::portal {

struct TPrescriptionDetail {
    QString Code;
    qint32 Count = 0;
    qint32 TimesADay = 0;
    qint32 Dose = 0;
    qint32 Price = 0;
};

struct TPrescriptionInfo {
    QString BookletSerial;
    QString DoctorId;
    QString PrescriptionDate;
    QString Mobile;
    qint32 CustomerType = 0; // 1 to 7, the kind's position in the panel's list
    QList<TPrescriptionDetail> Details;
};

// The portal's prescription-kind code of a customer type; empty for any other type.
QString customerTypeCode(qint32 customerType);

// The setting that names the portal's base address.
inline constexpr const char *BaseAddressSetting = "socialSecurityPortal/baseUrl";

// The portal's base address checked: the login page receives the pharmacy's user name and
// password, so only https is taken, and plain http only for this machine's own loopback
// host. Either the address (without a trailing slash) or a Persian refusal.
struct BaseAddress {
    QString address;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
};
BaseAddress checkBaseAddress(const QString &configured);
BaseAddress configuredBaseAddress(); // the setting, checked

// The origin of an address as a browser compares origins: the scheme, the host in lower
// case and the port where it is not the scheme's own ("https://portal.example.ir",
// "http://127.0.0.1:8080"); empty for an address that has none.
QString originOf(const QUrl &address);
// Whether the page the browser shows lies on the portal's own origin: the stored password
// is typed into no other page, wherever a redirect or the page itself led.
bool onPortalOrigin(const QUrl &page, const QString &base);
// The refusal told when the login page ended elsewhere.
QString notOnPortalText(const QUrl &page);

QString loginPage(const QString &base);
QString prescriptionPage(const QString &base);
// Whether the browser already shows the prescription page (letter case ignored).
bool showsPrescriptionPage(const QString &currentAddress, const QString &base);

// Scripts run in the top document; a field or element of the first frame is reached
// through the top document's first frame. Values enter as JSON strings, so no value ever
// becomes script.
enum class Frame { Top, First };
QString setFieldScript(Frame frame, const QString &id, const QString &value);
QString setFieldScript(Frame frame, const QString &id, qint32 value);
QString pressScript(Frame frame, const QString &id);
// Evaluates to the field's value, or to an empty text when the field cannot be read.
QString readFieldScript(Frame frame, const QString &id);
// Closes the portal's message box.
QString closeMessageScript();

// One step of a road through the portal's pages.
struct PortalStep {
    enum class Kind {
        Script,       // run `script`
        WaitField,    // wait until `field` of `frame` holds a value (blanks trimmed)
        WaitDocument, // wait until the loads begun since this step began have finished
    };
    Kind kind = Kind::Script;
    QString script;
    Frame frame = Frame::Top;
    QString field;
    bool operator==(const PortalStep &) const = default;
};

// The login page's boxes filled with the call's user name and password. Each script checks
// the page's origin itself before it types, as the page may move on after the window's check.
QList<PortalStep> loginSteps(const QString &user, const QString &password, const QString &base);
// The header fields and then every drug line typed into the prescription page, with the
// page's own look-ups and add button in between.
QList<PortalStep> registrationSteps(const TPrescriptionInfo &info);

// --- the comparison of the record with the lines ------------------------------------------

// One line of the lines grid as the comparison reads it.
struct PortalLine {
    qint64 key = 0;
    QString code;          // COD5
    qint32 count = 0;      // NAMBER
    qint32 timesADay = 0;  // TEDADROZE
    qint32 dose = 0;       // TEDADJAM
    qint32 price = 0;      // SALE
};

// A line's mark: 0 all four values as typed, 1 one of them differs, 2 no detail of its
// code; 3 marks a detail that matched no line and became a line of its own.
enum PortalMark { SameValues = 0, OtherValues = 1, NotTyped = 2, OnlyTyped = 3 };

struct PortalComparison {
    QList<std::pair<qint64, int>> marks;     // line key and its mark, in line order
    QList<TPrescriptionDetail> unusedDetails; // in the record's order
};

// Each line takes the first unused detail whose code equals its own (blanks trimmed,
// letter case ignored); a detail serves one line only.
PortalComparison comparePortal(const QList<PortalLine> &lines, const QList<TPrescriptionDetail> &details);

// The record filled from the dispensing window's header, the panel's boxes and the lines.
TPrescriptionInfo prescriptionInfo(const QString &nationalCode, const QString &councilNumber, const QString &visitDate,
                                   const QString &mobile, int kindIndex, const QList<PortalLine> &lines);

} // namespace tarvan::insurers::portal
