// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/report_dispatch.h"

using namespace Qt::StringLiterals;

namespace tarvan::reporting {

// Both tables keep the order and the template names of the viewers they replace; a step
// that expands into several rows (the stock lists, the clinic reports, the cheque layouts)
// keeps its number on each of them.
const QList<DispatchRow> &mainViewerRows()
{
    static const QList<DispatchRow> rows = {
        {Viewer::Main, 1, u"TForm5"_s, u"Edit54"_s, {u"A"_s}, {u"RadioButton5"_s}, {}, {}, u"FA\\A-EN1"_s, u"fa"_s},
        {Viewer::Main, 2, u"TForm139"_s, u"Edit7"_s, {u"T"_s}, {}, {}, {}, u"C\\TAMIN"_s, u"PCARTSALAMATpzeshk1"_s},
        {Viewer::Main, 3, u"TForm139"_s, u"Edit7"_s, {u"s"_s}, {}, {}, {}, u"C\\TAKHADAMAT"_s, u"PCARTSALAMATpzeshk1"_s},
        {Viewer::Main, 4, u"TForm139"_s, u"Edit7"_s, {u"Q"_s}, {}, {}, {}, u"C\\Tsayer"_s, u"PCARTSALAMATpzeshk1"_s},
        {Viewer::Main, 5, u"TForm5"_s, u"Edit54"_s, {u"A"_s}, {u"RadioButton6"_s}, {}, {}, u"FA\\A-F1"_s, u"fa"_s},
        {Viewer::Main, 6, u"TForm5"_s, u"Edit54"_s, {u"E"_s}, {u"RadioButton1"_s}, {}, {}, u"FA\\B-EN1"_s, u"fa2"_s},
        {Viewer::Main, 7, u"TForm5"_s, u"Edit54"_s, {u"E"_s}, {u"RadioButton2"_s}, {}, {}, u"FA\\B-F1"_s, u"fa2"_s},
        {Viewer::Main, 8, u"TForm5"_s, u"Edit54"_s, {u"E1"_s}, {}, {}, {}, u"FA\\A1-EN1"_s, u"fa2"_s},
        {Viewer::Main, 9, u"TForm19"_s, u"Edit53"_s, {u"A"_s}, {u"RadioButton5"_s}, {}, {}, u"BA\\A-EN1"_s, u"BA"_s},
        {Viewer::Main, 10, u"TForm19"_s, u"Edit53"_s, {u"A"_s}, {u"RadioButton6"_s}, {}, {}, u"BA\\A-F1"_s, u"BA"_s},
        {Viewer::Main, 11, u"TForm19"_s, u"Edit53"_s, {u"E"_s}, {u"RadioButton1"_s}, {}, {}, u"BA\\B-EN1"_s, u"BA2"_s},
        {Viewer::Main, 12, u"TForm19"_s, u"Edit53"_s, {u"E"_s}, {u"RadioButton2"_s}, {}, {}, u"BA\\B-F1"_s, u"BA2"_s},
        {Viewer::Main, 13, u"TForm15"_s, u"Edit34"_s, {u"A"_s}, {u"RadioButton5"_s}, {}, {}, u"M\\A-EN1"_s, u"M"_s},
        {Viewer::Main, 14, u"TForm15"_s, u"Edit34"_s, {u"A"_s}, {u"RadioButton6"_s}, {}, {}, u"M\\A-F1"_s, u"M"_s},
        {Viewer::Main, 15, u"TForm15"_s, u"Edit34"_s, {u"F"_s}, {u"RadioButton5"_s}, {}, {}, u"M\\A-EN1"_s, u"M"_s},
        {Viewer::Main, 16, u"TForm15"_s, u"Edit34"_s, {u"F"_s}, {u"RadioButton6"_s}, {}, {}, u"M\\A-F1"_s, u"M"_s},
        {Viewer::Main, 17, u"TForm15"_s, u"Edit34"_s, {u"T"_s}, {u"RadioButton1"_s}, {}, {}, u"M\\B-EN1"_s, u"M2"_s},
        {Viewer::Main, 18, u"TForm15"_s, u"Edit34"_s, {u"T"_s}, {u"RadioButton2"_s}, {}, {}, u"M\\B-F1"_s, u"M2"_s},
        {Viewer::Main, 19, u"TForm2"_s, u"Edit8"_s, {u"T"_s}, {u"RadioButton5"_s, u"RadioButton4"_s, u"CheckBox1"_s, u"Form1.Panel3"_s}, {}, {}, u"D\\MOJODIBARCOD"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"T"_s}, {u"RadioButton4"_s, u"RadioButton5"_s}, {}, {}, u"D\\A-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"T"_s}, {u"RadioButton4"_s, u"RadioButton6"_s}, {}, {}, u"D\\A-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"T"_s}, {u"RadioButton1"_s, u"RadioButton5"_s}, {}, {}, u"D\\AD-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"T"_s}, {u"RadioButton1"_s, u"RadioButton6"_s}, {}, {}, u"D\\AD-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"T"_s}, {u"RadioButton2"_s, u"RadioButton5"_s}, {}, {}, u"D\\AT-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"T"_s}, {u"RadioButton2"_s, u"RadioButton6"_s}, {}, {}, u"D\\AT-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"T"_s}, {u"RadioButton3"_s, u"RadioButton5"_s}, {}, {}, u"D\\AL-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"T"_s}, {u"RadioButton3"_s, u"RadioButton6"_s}, {}, {}, u"D\\AL-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Y"_s}, {u"RadioButton4"_s, u"RadioButton5"_s}, {}, {}, u"D\\B-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Y"_s}, {u"RadioButton4"_s, u"RadioButton6"_s}, {}, {}, u"D\\B-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Y"_s}, {u"RadioButton1"_s, u"RadioButton5"_s}, {}, {}, u"D\\BD-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Y"_s}, {u"RadioButton1"_s, u"RadioButton6"_s}, {}, {}, u"D\\BD-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Y"_s}, {u"RadioButton2"_s, u"RadioButton5"_s}, {}, {}, u"D\\BT-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Y"_s}, {u"RadioButton2"_s, u"RadioButton6"_s}, {}, {}, u"D\\BT-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Y"_s}, {u"RadioButton3"_s, u"RadioButton5"_s}, {}, {}, u"D\\BL-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Y"_s}, {u"RadioButton3"_s, u"RadioButton6"_s}, {}, {}, u"D\\BL-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"K"_s}, {u"RadioButton4"_s, u"RadioButton5"_s}, {}, {}, u"D\\C-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"K"_s}, {u"RadioButton4"_s, u"RadioButton6"_s}, {}, {}, u"D\\C-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"K"_s}, {u"RadioButton1"_s, u"RadioButton5"_s}, {}, {}, u"D\\CD-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"K"_s}, {u"RadioButton1"_s, u"RadioButton6"_s}, {}, {}, u"D\\CD-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"K"_s}, {u"RadioButton2"_s, u"RadioButton5"_s}, {}, {}, u"D\\CT-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"K"_s}, {u"RadioButton2"_s, u"RadioButton6"_s}, {}, {}, u"D\\CT-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"K"_s}, {u"RadioButton3"_s, u"RadioButton5"_s}, {}, {}, u"D\\CL-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"K"_s}, {u"RadioButton3"_s, u"RadioButton6"_s}, {}, {}, u"D\\CL-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Z"_s}, {u"RadioButton4"_s, u"RadioButton5"_s}, {}, {}, u"D\\D-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Z"_s}, {u"RadioButton4"_s, u"RadioButton6"_s}, {}, {}, u"D\\D-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Z"_s}, {u"RadioButton1"_s, u"RadioButton5"_s}, {}, {}, u"D\\DD-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Z"_s}, {u"RadioButton1"_s, u"RadioButton6"_s}, {}, {}, u"D\\DD-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Z"_s}, {u"RadioButton2"_s, u"RadioButton5"_s}, {}, {}, u"D\\DT-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Z"_s}, {u"RadioButton2"_s, u"RadioButton6"_s}, {}, {}, u"D\\DT-F1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Z"_s}, {u"RadioButton3"_s, u"RadioButton5"_s}, {}, {}, u"D\\DL-EN1"_s, u"D"_s},
        {Viewer::Main, 20, u"TForm2"_s, u"Edit8"_s, {u"Z"_s}, {u"RadioButton3"_s, u"RadioButton6"_s}, {}, {}, u"D\\DL-F1"_s, u"D"_s},
        {Viewer::Main, 21, u"TForm2"_s, u"Edit8"_s, {u"YYY"_s}, {}, {}, {}, u"D\\anbardari"_s, u"DPRIN1"_s},
        {Viewer::Main, 22, u"TForm2"_s, u"Edit16"_s, {u"K"_s}, {u"RadioButton7"_s}, {}, {}, u"D1\\A-EN1"_s, u"DPRIN2"_s},
        {Viewer::Main, 23, u"TForm2"_s, u"Edit16"_s, {u"K"_s}, {u"RadioButton8"_s}, {}, {}, u"D1\\B-EN1"_s, u"DPRIN2"_s},
        {Viewer::Main, 24, u"TForm71"_s, u"Edit22"_s, {u"K"_s}, {}, {}, {}, u"H\\A-EN1"_s, u"HESAAB"_s},
        {Viewer::Main, 25, u"TForm29"_s, u"Edit197"_s, {}, {}, {u"CheckBox22"_s, u"CheckBox23"_s, u"CheckBox24"_s}, {}, u"C\\Z-EN4"_s, u"C2"_s},
        {Viewer::Main, 26, u"TForm29"_s, u"Edit197"_s, {u"A"_s}, {}, {}, {}, u"C\\Z-EN1"_s, u"C2"_s},
        {Viewer::Main, 27, u"TForm29"_s, u"Edit197"_s, {u"B"_s}, {}, {}, {}, u"C\\Z-EN2"_s, u"C2"_s},
        {Viewer::Main, 28, u"TForm29"_s, u"Edit197"_s, {u"C"_s}, {}, {}, {}, u"C\\Z-EN3"_s, u"C2"_s},
        {Viewer::Main, 29, u"TForm29"_s, u"Edit197"_s, {u"E"_s}, {}, {}, {}, u"C\\Z-EN5"_s, u"C2"_s},
        {Viewer::Main, 30, u"TForm29"_s, u"Edit197"_s, {u"BN2"_s}, {}, {}, {}, u"C\\Z-EN2NAFT"_s, u"C2"_s},
        {Viewer::Main, 31, u"TForm29"_s, u"Edit197"_s, {u"BN1"_s}, {}, {}, {}, u"C\\Z-EN1NAFT"_s, u"C2"_s},
        {Viewer::Main, 32, u"TForm2"_s, u"Edit19"_s, {u"S"_s}, {u"RadioButton9"_s}, {}, {}, u"D\\E-EN1"_s, u"DPRIN5"_s},
        {Viewer::Main, 33, u"TForm2"_s, u"Edit19"_s, {u"S"_s}, {u"RadioButton10"_s}, {}, {}, u"D\\E-F1"_s, u"DPRIN5"_s},
        {Viewer::Main, 34, u"TForm53"_s, u"Edit13"_s, {u"S"_s}, {}, {}, {}, u"S\\E-EN1"_s, u"c2"_s},
        {Viewer::Main, 35, u"TForm53"_s, u"Edit13"_s, {u"SS"_s}, {}, {}, {}, u"S\\E-EN2"_s, u"c2"_s},
        {Viewer::Main, 36, u"TForm53"_s, u"Edit13"_s, {u"SZ"_s}, {}, {}, {}, u"S\\E1-EN2"_s, u"c2"_s},
        {Viewer::Main, 37, u"TForm53"_s, u"Edit13"_s, {u"V"_s}, {}, {}, {}, u"S\\E1-EN1"_s, u"SANDOG"_s},
        {Viewer::Main, 38, u"TForm71"_s, u"Edit52"_s, {u"V"_s}, {}, {}, {}, u"H\\B-EN1"_s, u"HESSA1"_s},
        {Viewer::Main, 39, u"TForm71"_s, u"Edit52"_s, {u"B"_s}, {}, {}, {}, u"H\\C-EN1"_s, u"HBANK"_s},
        {Viewer::Main, 40, u"TForm97"_s, u"Edit30"_s, {u"SW"_s}, {}, {}, {}, u"P\\SHOMARE"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton1"_s}, {}, {}, {}, u"P\\DARNANGH2"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton7"_s}, {}, {}, {}, u"P\\DARNANGH22"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton3"_s}, {}, {}, {}, u"P\\DARNANGH8"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton2"_s}, {}, {}, {}, u"P\\DARNANGH8"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton5"_s}, {}, {}, {}, u"P\\DARNANGH1"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton13"_s}, {}, {}, {}, u"P\\DARNANGH1-1"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton4"_s}, {}, {}, {}, u"P\\DARNANGH88"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton14"_s}, {}, {}, {}, u"P\\DARNANGH8"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton8"_s}, {}, {}, {}, u"P\\DARNANGH8-1"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton6"_s}, {}, {}, {}, u"P\\DARNANGH7"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton9"_s}, {}, {}, {}, u"P\\DARNANGH11"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton10"_s}, {}, {}, {}, u"P\\DARNANGH12"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton11"_s}, {}, {}, {}, u"P\\DARNANGH13"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton12"_s}, {}, {}, {}, u"P\\DARNANGH14"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton15"_s}, {}, {}, {}, u"P\\DARNANGH34"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 41, u"TForm97"_s, u"Panel6"_s, {u"RadioButton16"_s}, {}, {}, {}, u"P\\DARNANGH34-1"_s, u"c2"_s},
        {Viewer::Main, 42, u"TForm104"_s, u"Edit17"_s, {u"A"_s}, {}, {}, {u"RadioButton1"_s, u"RadioButton2"_s}, u"P\\DARNANGH3"_s, u"PZ4"_s},
        {Viewer::Main, 43, u"TForm104"_s, u"Edit17"_s, {u"A"_s}, {u"RadioButton1"_s}, {}, {u"RadioButton2"_s}, u"P\\DARNANGH5"_s, u"PZ4"_s},
        {Viewer::Main, 44, u"TForm104"_s, u"Edit17"_s, {u"A"_s}, {u"RadioButton2"_s}, {}, {u"RadioButton1"_s}, u"P\\DARNANGH6"_s, u"PZ4"_s},
        {Viewer::Main, 45, u"TForm29"_s, u"Edit305"_s, {u"DV"_s}, {}, {}, {}, u"P\\DPZSHK"_s, u"PGOZARESH"_s},
        {Viewer::Main, 46, u"TForm29"_s, u"Edit306"_s, {u"DV"_s}, {}, {}, {}, u"P\\DARNANGH4"_s, u"PPDARMANGAH"_s},
        {Viewer::Main, 47, u"TForm114"_s, u"Edit30"_s, {u"D"_s}, {}, {}, {}, u"TJ\\TJ"_s, u"clinic_TJ1"_s},
        {Viewer::Main, 48, u"TForm71"_s, u"Panel13"_s, {u"RadioButton8"_s}, {}, {}, {}, u"S\\B-CH1"_s, u"HCHECH"_s},
        {Viewer::Main, 48, u"TForm71"_s, u"Panel13"_s, {u"RadioButton7"_s}, {}, {}, {}, u"S\\B-CH2"_s, u"HCHECH"_s},
        {Viewer::Main, 48, u"TForm71"_s, u"Panel13"_s, {u"RadioButton6"_s}, {}, {}, {}, u"S\\B-CH3"_s, u"HCHECH"_s},
        {Viewer::Main, 48, u"TForm71"_s, u"Panel13"_s, {u"RadioButton16"_s}, {}, {}, {}, u"S\\B-CH4"_s, u"HCHECH"_s},
        {Viewer::Main, 48, u"TForm71"_s, u"Panel13"_s, {u"RadioButton17"_s}, {}, {}, {}, u"S\\B-CH5"_s, u"HCHECH"_s},
        {Viewer::Main, 48, u"TForm71"_s, u"Panel13"_s, {u"RadioButton18"_s}, {}, {}, {}, u"S\\B-CH6"_s, u"HCHECH"_s},
        {Viewer::Main, 48, u"TForm71"_s, u"Panel13"_s, {u"RadioButton19"_s}, {}, {}, {}, u"S\\B-CH7"_s, u"HCHECH"_s},
        {Viewer::Main, 48, u"TForm71"_s, u"Panel13"_s, {u"RadioButton20"_s}, {}, {}, {}, u"S\\B-CH8"_s, u"HCHECH"_s},
        {Viewer::Main, 48, u"TForm71"_s, u"Panel13"_s, {u"RadioButton21"_s}, {}, {}, {}, u"S\\B-CH9"_s, u"HCHECH"_s},
        {Viewer::Main, 48, u"TForm71"_s, u"Panel13"_s, {u"RadioButton22"_s}, {}, {}, {}, u"S\\B-CH10"_s, u"HCHECH"_s},
        {Viewer::Main, 49, u"TForm117"_s, u"Panel3"_s, {u"RadioButton57"_s}, {}, {}, {}, u"ANFOLANZA\\A1"_s, u"ANFOLANZA5"_s},
        {Viewer::Main, 49, u"TForm117"_s, u"Panel3"_s, {u"RadioButton56"_s}, {}, {}, {}, u"ANFOLANZA\\A2"_s, u"ANFOLANZA4"_s},
        {Viewer::Main, 49, u"TForm117"_s, u"Panel3"_s, {u"RadioButton55"_s}, {}, {}, {}, u"ANFOLANZA\\A3"_s, u"ANFOLANZA5"_s},
        {Viewer::Main, 49, u"TForm117"_s, u"Panel3"_s, {u"RadioButton53"_s}, {}, {}, {}, u"ANFOLANZA\\A4"_s, u"ANFOLANZA4"_s},
        {Viewer::Main, 50, u"TForm119"_s, u"Button5"_s, {}, {}, {}, {}, u"ANFOLANZA\\A5"_s, u"clinic_ANFOLANZA9"_s},
    };
    return rows;
}

const QList<DispatchRow> &prescriptionViewerRows()
{
    static const QList<DispatchRow> rows = {
        {Viewer::Prescription, 1, u"TForm29"_s, u"Panel38"_s, {}, {u"RadioButton3"_s, u"RadioButton7"_s, u"RadioButton1"_s}, {u"Button1"_s, u"Button23"_s}, {}, u"C\\A-EN1"_s, u"C"_s},
        {Viewer::Prescription, 2, u"TForm29"_s, u"Panel38"_s, {}, {u"RadioButton3"_s, u"RadioButton7"_s, u"RadioButton2"_s}, {u"Button1"_s, u"Button23"_s}, {}, u"C\\A-F1"_s, u"C"_s},
        {Viewer::Prescription, 3, u"TForm29"_s, u"Panel38"_s, {}, {u"RadioButton3"_s, u"RadioButton8"_s, u"RadioButton1"_s}, {u"Button1"_s, u"Button23"_s}, {}, u"C\\B-EN1"_s, u"C"_s},
        {Viewer::Prescription, 4, u"TForm29"_s, u"Panel38"_s, {}, {u"RadioButton3"_s, u"RadioButton8"_s, u"RadioButton2"_s}, {u"Button1"_s, u"Button23"_s}, {}, u"C\\B-F1"_s, u"C"_s},
        {Viewer::Prescription, 5, u"TForm29"_s, u"Panel38"_s, {}, {u"RadioButton4"_s, u"RadioButton8"_s, u"RadioButton1"_s}, {}, {}, u"C\\AA-EN1"_s, u"C"_s},
        {Viewer::Prescription, 6, u"TForm29"_s, u"Edit193"_s, {u"A"_s}, {u"RadioButton5"_s}, {}, {}, u"C\\C-EN1"_s, u"C2"_s},
        {Viewer::Prescription, 7, u"TForm29"_s, u"Edit193"_s, {u"A"_s}, {u"RadioButton6"_s}, {}, {}, u"C\\C-F1"_s, u"C2"_s},
        {Viewer::Prescription, 8, u"TForm29"_s, u"Edit193"_s, {u"B"_s}, {u"RadioButton9"_s}, {}, {}, u"C\\D-EN1"_s, u"C22"_s},
        {Viewer::Prescription, 9, u"TForm29"_s, u"Edit193"_s, {u"H"_s}, {u"CheckBox20"_s, u"Form1.Panel3"_s}, {}, {}, u"C\\D-EN2BARCOD"_s, u"C22"_s},
        {Viewer::Prescription, 10, u"TForm29"_s, u"Edit193"_s, {u"H"_s}, {u"RadioButton9"_s}, {}, {}, u"C\\D-EN2"_s, u"C22"_s},
        {Viewer::Prescription, 11, u"TForm29"_s, u"Edit193"_s, {u"B"_s}, {u"RadioButton10"_s}, {}, {}, u"C\\D-F1"_s, u"C22"_s},
        {Viewer::Prescription, 12, u"TForm29"_s, u"Edit193"_s, {u"H"_s}, {u"RadioButton10"_s}, {}, {}, u"C\\D-F2"_s, u"C22"_s},
        {Viewer::Prescription, 13, u"TForm29"_s, u"Edit193"_s, {u"P"_s}, {u"RadioButton13"_s}, {}, {}, u"C\\I-EN1"_s, u"APRIN12"_s},
        {Viewer::Prescription, 14, u"TForm29"_s, u"Edit193"_s, {u"P"_s}, {u"RadioButton14"_s}, {}, {}, u"C\\I-F1"_s, u"APRIN12"_s},
        {Viewer::Prescription, 15, u"TForm29"_s, u"Edit193"_s, {u"Q"_s}, {u"RadioButton13"_s}, {}, {}, u"C\\J-EN1"_s, u"APRIN12"_s},
        {Viewer::Prescription, 16, u"TForm29"_s, u"Edit193"_s, {u"Q"_s}, {u"RadioButton14"_s}, {}, {}, u"C\\I-EN1"_s, u"APRIN12"_s},
        {Viewer::Prescription, 17, u"TForm29"_s, u"Edit193"_s, {u"Y"_s}, {u"RadioButton13"_s}, {}, {}, u"C\\K-EN1"_s, u"APRIN13"_s},
        {Viewer::Prescription, 18, u"TForm29"_s, u"Edit193"_s, {u"Y"_s}, {u"RadioButton14"_s}, {}, {}, u"C\\K-F1"_s, u"APRIN13"_s},
        {Viewer::Prescription, 19, u"TForm29"_s, u"Edit193"_s, {u"AA"_s}, {}, {}, {}, u"C\\K1-EN"_s, u"C2"_s},
        {Viewer::Prescription, 20, u"TForm29"_s, u"Edit193"_s, {u"AAB"_s}, {}, {}, {}, u"C\\K2-EN"_s, u"C2"_s},
        {Viewer::Prescription, 21, u"TForm29"_s, u"Edit193"_s, {u"AAF"_s}, {}, {}, {}, u"C\\K3-EN"_s, u"C2"_s},
        {Viewer::Prescription, 22, u"TForm53"_s, u"Button12"_s, {}, {u"RadioButton3"_s, u"RadioButton1"_s}, {}, {}, u"S\\A-EN1"_s, u"C22"_s},
        {Viewer::Prescription, 23, u"TForm53"_s, u"Button12"_s, {}, {u"RadioButton3"_s, u"RadioButton2"_s}, {}, {}, u"S\\A-F1"_s, u"C22"_s},
        {Viewer::Prescription, 24, u"TForm54"_s, u"Edit7"_s, {u"A"_s}, {}, {}, {}, u"Z\\ZAA2"_s, u""_s},
        {Viewer::Prescription, 25, u"TForm54"_s, u"Edit7"_s, {u"B"_s}, {}, {}, {}, u"Z\\ZC2"_s, u""_s},
        {Viewer::Prescription, 26, u"TForm54"_s, u"Edit7"_s, {u"C"_s}, {}, {}, {}, u"Z\\ZM2"_s, u""_s},
        {Viewer::Prescription, 27, u"TForm54"_s, u"Edit7"_s, {u"D"_s}, {}, {}, {}, u"Z\\ZFA2"_s, u""_s},
        {Viewer::Prescription, 28, u"TForm54"_s, u"Edit7"_s, {u"E"_s}, {}, {}, {}, u"Z\\ZBA2"_s, u""_s},
        {Viewer::Prescription, 29, u"TForm54"_s, u"Edit7"_s, {u"F"_s}, {}, {}, {}, u"Z\\ZBA3"_s, u""_s},
        {Viewer::Prescription, 30, u"TForm141"_s, u"Edit14"_s, {u"14"_s}, {}, {}, {}, u"C\\HOZOR"_s, u"SANDOG"_s},
        {Viewer::Prescription, 31, u"TForm100"_s, u"RadioButton1"_s, {}, {}, {}, {}, u"P\\VIZIT"_s, u""_s},
        {Viewer::Prescription, 32, u"TForm100"_s, u"RadioButton2"_s, {}, {}, {}, {}, u"P\\DOREH"_s, u""_s},
    };
    return rows;
}
const QList<DispatchRow> &dispatchRows(Viewer viewer)
{
    return viewer == Viewer::Main ? mainViewerRows() : prescriptionViewerRows();
}

bool rowMatches(const DispatchRow &row, const ReportRequest &request)
{
    if (row.viewer != request.viewer || row.caller != request.caller || row.selector != request.selector)
        return false;
    // Codes are compared exactly: "s" and "S", "E" and "E1" are different reports.
    if (!row.codes.isEmpty() && !row.codes.contains(request.code))
        return false;
    for (const QString &o : row.allOf)
        if (!request.options.contains(o))
            return false;
    for (const QString &o : row.noneOf)
        if (request.options.contains(o))
            return false;
    if (!row.anyOf.isEmpty()) {
        bool any = false;
        for (const QString &o : row.anyOf)
            any = any || request.options.contains(o);
        if (!any)
            return false;
    }
    return true;
}

std::optional<DispatchRow> dispatch(const ReportRequest &request)
{
    for (const DispatchRow &row : dispatchRows(request.viewer))
        if (rowMatches(row, request))
            return row;
    return std::nullopt;
}

QString noReportMessage()
{
    return u"براي اين درخواست گزارشي تعريف نشده است"_s;
}

} // namespace tarvan::reporting
