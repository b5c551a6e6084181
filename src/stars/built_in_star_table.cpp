// The built-in navigational star table at J2000.0: Polaris as star 0 and the
// 57 selected stars of the nautical almanac under the almanac's numbers.
// Designations are code page 437 bytes: 0xE0 alpha, 0xE1 beta, 0xE7 gamma
// (tau glyph), 0xE9 theta, 0xEE epsilon, 0xE5 sigma, 0xFD superscript two,
// 0x94 o-umlaut; "n" stands for eta. Row 53's name keeps its trailing blank
// so that "DENEB " picks Deneb rather than Denebola.
#include "stars/navigational_star.h"

namespace korvalis {

namespace {

// A row's place is its star number, so the rows must not be sorted. By right ascension, the third
// value in hours, Polaris at 2.53 would fall between Hamal and Acamar, and rows 39 (14.848) and 40
// (14.845) would change places. Angles are decimal with south negative: Rigel's 5.242296667 is 5h
// 14m 32.27s. A hex escape takes in every hex digit that follows, so rows 7 and 30 split the
// literal; joined, "\xE91" would be one value too large for a char. A space or a letter past F
// ends the escape by itself, as in "Bo\x94tes".
constexpr StarTable rows{{
    {"\xE0 Ursae Minoris", "Polaris", 2.530195556, 89.264088889, 19.8770f, -1.520f, 2.02f},  // 0
    {"\xE0 Andromedae", "Alpheratz", 0.139795833, 29.090438889, 1.0390f, -16.330f, 2.06f},  // 1
    {"\xE0 Phoenicis", "Ankaa", 0.438063889, -42.306058333, 1.8330f, -39.570f, 2.39f},  // 2
    {"\xE0 Cassiopeiae", "Schedar", 0.675125000, 56.537350000, 0.6360f, -3.190f, 2.23f},  // 3
    {"\xE1 Ceti", "Diphda/Deneb Kaitos", 0.726492222, -17.986616667, 1.6370f, 3.250f, 2.04f},  // 4
    {"\xE0 Eridani", "Achernar", 1.628570000, -57.236716667, 1.1730f, -3.470f, 0.46f},  // 5
    {"\xE0 Arietis", "Hamal", 2.119556389, 23.462405556, 1.3830f, -14.830f, 2.00f},  // 6
    {"\xE9" "1 Eridani", "Acamar", 2.971026667, -40.304713889, -0.3910f, 1.940f, 2.91f},  // 7
    {"\xE0 Ceti", "Menkar", 3.037992500, 4.089702778, -0.0630f, -7.800f, 2.53f},  // 8
    {"\xE0 Persei", "Mirfak", 3.405379167, 49.861205556, 0.2460f, -2.460f, 1.80f},  // 9
    {"\xE0 Tauri", "Aldebaran", 4.598676944, 16.509275000, 0.4390f, -18.970f, 0.85f},  // 10
    {"\xE1 Orionis", "Rigel", 5.242296667, -8.201661111, 0.0030f, -0.130f, 0.12f},  // 11
    {"\xE0 Aurigae", "Capella", 5.278153611, 45.998027778, 0.7280f, -42.470f, 0.08f},  // 12
    {"\xE7 Orionis", "Bellatrix", 5.418849167, 6.349650000, -0.0590f, -1.390f, 1.64f},  // 13
    {"\xE1 Tauri", "Elnath", 5.438197500, 28.607408333, 0.1690f, -17.510f, 1.65f},  // 14
    {"\xEE Orionis", "Alnilam", 5.603558056, -1.201950000, 0.0060f, -0.240f, 1.70f},  // 15
    {"\xE0 Orionis", "Betelgeuse", 5.919529722, 7.407041667, 0.1730f, 0.870f, 0.50f},  // 16
    {"\xE0 Carinae", "Canopus", 6.399199722, -52.695694444, 0.2450f, 2.070f, -0.72f},  // 17
    {"\xE0 Canis Majoris", "Sirius", 6.752464167, -16.716108333, -3.8470f, -120.530f, -1.46f},  // 18
    {"\xEE Canis Majoris", "Adhara", 6.977096667, -28.972083333, 0.0310f, 0.280f, 1.50f},  // 19
    {"\xE0 Canis Minoris", "Procyon", 7.655031389, 5.225016667, -4.7550f, -102.290f, 0.38f},  // 20
    {"\xE1 Geminorum", "Pollux", 7.755262778, 28.026183333, -4.7400f, -4.590f, 1.14f},  // 21
    {"\xEE Carinae", "Avior", 8.375231389, -59.509586111, -0.3460f, 1.440f, 1.86f},  // 22
    {"Lambda Velae", "Suhail", 9.133271111, -43.432605556, -0.1720f, 1.270f, 2.21f},  // 23
    {"\xE1 Carinae", "Miaplacidus", 9.219988056, -69.717208333, -3.1080f, 10.780f, 1.68f},  // 24
    {"\xE0 Hydrae", "Alphard", 9.459790833, -8.658652778, -0.0930f, 3.280f, 1.98f},  // 25
    {"\xE0 Leonis", "Regulus", 10.139531944, 11.967191667, -1.6930f, 0.640f, 1.35f},  // 26
    {"\xE0 Ursae Majoris", "Dubhe", 11.062129444, 61.750894444, -1.6750f, -6.650f, 1.79f},  // 27
    {"\xE1 Leonis", "Denebola", 11.817661111, 14.572041667, -3.4220f, -11.410f, 2.14f},  // 28
    {"\xE7 Corvi", "Gienah", 12.263435000, -17.541936111, -1.1240f, 2.330f, 2.59f},  // 29
    {"\xE0" "1 Crucis", "ACrux", 12.443297500, -63.099050000, -0.5240f, -1.210f, 1.58f},  // 30
    {"\xE7 Crucis", "GaCrux", 12.519424722, -57.113194444, 0.2850f, -26.230f, 1.63f},  // 31
    {"\xEE Ursae Majoris", "Alioth", 12.900485556, 55.959852778, 1.3280f, -0.580f, 1.77f},  // 32
    {"\xE0 Virginis", "Spica", 13.419885278, -11.161308333, -0.2780f, -2.830f, 0.97f},  // 33
    {"n Ursae Majoris", "Alkaid", 13.792342778, 49.313319444, -1.2490f, -1.090f, 1.86f},  // 34
    {"\xE1 Centauri", "Hadar", 14.063724444, -60.372997222, -0.4260f, -1.930f, 0.61f},  // 35
    {"\xE9 Centauri", "Menkent", 14.111375278, -36.370008333, -4.2930f, -51.900f, 2.06f},  // 36
    {"\xE0 Bo\x94tes", "Arcturus", 14.261021389, 19.182419444, -7.7140f, -199.840f, -0.04f},  // 37
    {"\xE0 Centauri A", "Rigil Kentaurus", 14.659968056, -60.835400000, -49.8260f, 69.930f, 0.33f},  // 38
    {"\xE0\xFD Librae", "Zubenelgenubi", 14.847975833, -16.041783333, -0.7340f, -6.680f, 2.75f},  // 39
    {"\xE1 Ursae Minoris", "Kochab", 14.845096111, 74.155494444, -0.7630f, 1.220f, 2.08f},  // 40
    {"\xE0 Coronae Borealis", "Alphecca", 15.578132222, 26.714705556, 0.9060f, -8.860f, 2.23f},  // 41
    {"\xE0 Scorpii A", "Antares", 16.490121944, -26.431986111, -0.0710f, -2.030f, 0.96f},  // 42
    {"\xE0 Triangulii", "Atria", 16.811074722, -69.027727778, 0.2600f, -3.400f, 1.92f},  // 43
    {"n Ophiuchi", "Sabik", 17.172966944, -15.724919440, 0.2600f, 9.500f, 2.43f},  // 44
    {"Lambda Scorpii", "Shaula", 17.560148333, -37.103811111, -0.0110f, -2.920f, 1.63f},  // 45
    {"\xE0 Ophiuchi", "Rasalhague", 17.582243333, 12.560038889, 0.8220f, -22.640f, 2.08f},  // 46
    {"\xE7 Draconis", "Eltanin", 17.943435278, 51.488947222, -0.0810f, -1.940f, 2.23f},  // 47
    {"\xEE Sagittarii", "Kaus Australis", 18.402868611, -34.384647222, -0.3090f, -12.410f, 1.85f},  // 48
    {"\xE0 Lyrae", "Vega", 18.615647778, 38.783658333, 1.7260f, 28.610f, 0.03f},  // 49
    {"\xE5 Sagittarii", "Nunki", 18.921090000, -26.296730556, 0.0990f, -5.420f, 2.02f},  // 50
    {"\xE0 Aqilae", "Altair", 19.846389444, 8.868341667, 3.6290f, 38.630f, 0.77f},  // 51
    {"\xE0 Pavonis", "Peacock", 20.427458889, -56.735105556, 0.0820f, -8.910f, 1.94f},  // 52
    {"\xE0 Cygni", "Deneb ", 20.690532500, 45.280363889, 0.0270f, 0.230f, 1.25f},  // 53
    {"\xEE Pegasi", "Enif", 21.736434444, 9.874977778, 0.2070f, -0.060f, 2.39f},  // 54
    {"\xE0 Gruis", "Al Na'ir", 22.137222222, -46.960997222, 1.2590f, -15.100f, 1.74f},  // 55
    {"\xE0 Piscis Austrini", "Fomalhaut", 22.960848611, -29.622250000, 2.5510f, -16.470f, 1.16f},  // 56
    {"\xE0 Pegasi", "Markab", 23.079349444, 15.205250000, 0.4360f, -4.250f, 2.49f},  // 57
}};

// The blank counts in this comparison, so a tidy-up that trims the literal stops the build here
// instead of changing which star a typed name picks. It also pins the row number: a single row
// added or dropped before Deneb moves it to 54 or 52, and the compile fails. The table is
// constexpr, so the check costs nothing at run time.
static_assert(rows[53].common_name == "Deneb ");
// Tests both ends of the numbering. Without the Polaris row the other stars would move down by
// one, and with one row lost between them Markab would stand at 56, so either slip is caught at
// compile time. Two rows exchanged between the tested ones still pass, for example 39 and 40, so
// after an edit there compare the order with the numbers at the line ends.
static_assert(rows[0].common_name == "Polaris" && rows[57].common_name == "Markab");

}  // namespace

// Hands out the one table by reference, without a copy. It is constant data with static storage,
// so the reference holds for the whole run and the table is ready even for code that runs before
// main. The index is the star number itself, with no offset: 0 is Polaris, 18 is Sirius and 57 is
// Markab. A caller that wants to alter a row has to work on its own copy.
const StarTable& built_in_star_table() { return rows; }

}  // namespace korvalis
