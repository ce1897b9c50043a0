// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values the hospital stores and compares, spelled as the stored data spells them: Arabic
// yeh (U+064A) throughout, keheh (U+06A9) in the single-prescription mark. UTF-8.

namespace tarvan::hospital::markers {

// "-" an empty text (an open stay's discharge date, a sheet never discharged), "0000/00/00"
// an empty date, "00/00/00" an empty time.
inline constexpr const char *EmptyText = "-";
inline constexpr const char *EmptyDate = "0000/00/00";
inline constexpr const char *EmptyTime = "00/00/00";

// stock keeping off (CANBAR.ANBAR)
inline constexpr const char *No = "خير";
inline constexpr const char *Yes = "بلي";
// a return sheet (MARJOO)
inline constexpr const char *Return = "مرجوعي";
// a normal sheet or prescription group; the pharmacy kind open by day only
inline constexpr const char *Normal = "عادي";
// prescription group (TAKNOS)
inline constexpr const char *SinglePrescription = "تک نسخه اي";
// LEISTJ of a sheet on no side list
inline constexpr const char *NotOnSideList = "غيرجانبي";
// D.ARTICL of an item outside every insurer's coverage
inline constexpr const char *NotInsured = "غيربيمه اي";
inline constexpr const char *Free = "آزاد";
// stock locations of a line (ANTGAL)
inline constexpr const char *MainPharmacy = "داروخانه";
inline constexpr const char *SubPharmacy1 = "داروخانه فرعي1";
inline constexpr const char *SubPharmacy2 = "داروخانه فرعي2";
inline constexpr const char *SubPharmacy3 = "داروخانه فرعي3";
inline constexpr const char *SubPharmacy4 = "داروخانه فرعي4";
inline constexpr const char *SubPharmacy5 = "داروخانه فرعي5";
inline constexpr const char *SubPharmacy6 = "داروخانه فرعي6";
inline constexpr const char *SubPharmacy7 = "داروخانه فرعي7";
// place names counted at discharge begin with these
inline constexpr const char *AnaesthesiaWardPrefix = "بخش بيهوشي";
inline constexpr const char *OperatingRoomPrefix = "اتاق عمل";
// AA2.VRAISH
inline constexpr const char *Edited = "ويرايش";
inline constexpr const char *NotEdited = "عدم ويرايش";
// AA2.MAHASE
inline constexpr const char *NoteComputed = "محاسبه گرديد";
// D.GROHKA of a drug, the base of the technical fee
inline constexpr const char *DrugGroup = "دارو";
// D.USABLE of an item in use
inline constexpr const char *InUse = "دارد";
// CHAGHF.DRGSTO
inline constexpr const char *OpenDayAndNight = "شبانه روزي";
inline constexpr const char *Outpatient = "سرپايي";

} // namespace tarvan::hospital::markers
