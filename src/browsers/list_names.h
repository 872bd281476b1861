// The lists the program shows, in entry order: an entry's number is its
// record number in the list's data file. The texts are the program's own,
// odd spellings included.
#ifndef QUIRNALDO_BROWSERS_LIST_NAMES_H_
#define QUIRNALDO_BROWSERS_LIST_NAMES_H_

#include <array>
#include <string_view>

namespace quirnaldo {

// The fruits, entry N being record N of FRUTTA.DAT.
inline constexpr std::array<std::string_view, 45> kFruitNames = {
    "Albicocca",    "Ananas",     "Arancia",    "Avocado",      "Banana",
    "Castagna",     "Ciliegia",   "Coriandolo", "Corniola",     "Cotogna",
    "Crespino",     "Dattero",    "Fico",       "Fico d'India", "Fragola",
    "Ginepro",      "Giuggiola",  "Guaiava",    "Kaki",         "Lampone",
    "Lazzeruolo",   "Limone",     "Mandarino",  "Mandorla",     "Marroni",
    "Mela",         "Melograna",  "Melone",     "Mirtillo",     "Mora di gelso",
    "Mora di rovo", "Nespola",    "Nocciola",   "Noce",         "Noce di cocco",
    "Pera",         "Pesca",      "Pinoli",     "Pompelmo",     "Prugna",
    "Ribes",        "Ribes nero", "Sorba",      "Uva",          "Uva secca",
};

// The characteristics: entries 1-26 on the first list page, 27-52 on the
// second; entry N is record N of CARAFRU.DAT.
inline constexpr std::array<std::string_view, 52> kCharacteristicNames = {
    "Alcalinizzante del sangue",
    "Anticancerogeno",
    "Antidiarrotico",
    "Antinevrotico",
    "Antireumatico",
    "Antiscorbutico",
    "Antisettico",
    "Astringente",
    "Attivatore funzione epatica",
    "Attivatore ricambio organico",
    "Calcificante",
    "Calmante",
    "Cardioregolatore",
    "Cardiotonico",
    "Depurativo del sangue",
    "Depuratore dei tessuti cutanei",
    "Disinfettante apparato digerente",
    "Disinfettante apparato urinario",
    "Disinfettante intestinale",
    "Disintossicante",
    "Diuretico",
    "Eliminatore cristalli vescica",
    "Eliminatore cristalli articolaz.",
    "Eliminatore delle tossine",
    "Emolliente",
    "Emostatico",
    "Equilibratore della nutrizione",
    "Equilibratore funz.intestinale",
    "Equilibratore dell'organismo",
    "Equilibratore sistema nervoso",
    "Espettorante",
    "Fortificatore vasi sanguigni",
    "Germicida",
    "Lassativo",
    "Nutriente",
    "Regolatore ciclo mestruale",
    "Ricostituente",
    "Riduttore acido urico",
    "Rigeneratore cellulare",
    "Rigeneratore muscolare",
    "Rigeneratore sistema nervoso",
    "Rimineralizzante",
    "Rinfrescante",
    "Ringiovanitore dell'organismo",
    "Stimolante dei reni",
    "Sudorifero",
    "Tonico",
    "Tonico del cervello",
    "Tonico del sistema nervoso",
    "Tonico gastrico",
    "Tonico del sistema venoso",
    "Vermifugo",
};

// The ailments: entries 1-26 on the first list page, 27-52 on the second;
// entry N is record N of AFFEFRU.DAT.
inline constexpr std::array<std::string_view, 52> kAilmentNames = {
    "Acidità del sangue",
    "Acido urico",
    "Affezioni polmonari",
    "Affezioni delle vie urinarie",
    "Anemia",
    "Angina",
    "Arteriosclerosi",
    "Artrite",
    "Asma",
    "Astenia",
    "Atonia gastrica",
    "Calcoli biliari",
    "Calcoli urinari",
    "Cellulite",
    "Cistite",
    "Colecistite",
    "Colibacillosi",
    "Congestione epatica",
    "Cuore (stanchezza)",
    "Debolezza vasi sanguigni",
    "Decalcificazione",
    "Deficienza renale",
    "Deminaralizzazione",
    "Depressione nervosa",
    "Diabete",
    "Diarrea",
    "Dissenteria",
    "Disturbi alla circolazione",
    "Emofilia",
    "Emorroidi",
    "Erpete",
    "Fermentazioni intestinali",
    "Gotta",
    "Inappetenza",
    "Infezione intestinale",
    "Infiammazione gastrica",
    "Infiammazione intestinale",
    "Insonnia",
    "Insufficienza epatica",
    "Insufficienza tiroidea",
    "Intossicazione",
    "Ipertensione",
    "Laringite",
    "Mal di gola",
    "Malattie della pelle",
    "Menopausa",
    "Stati depressivi",
    "Stati pretubercolari",
    "Stitichezza",
    "Tenia",
    "Tonsillite",
    "Ulcera gastrica",
};

// The elements: entry N is record N of both element files.
inline constexpr std::array<std::string_view, 27> kElementNames = {
    "Arsenico",    "Bromo",           "Calcio",      "Cloro",
    "Ferro",       "Fluoro",          "Fosforo",     "Iodio",
    "Magnesio",    "Manganese",       "Mucillagini", "Nichel",
    "Pectina",     "Potassio (sali)", "Rame",        "Silice",
    "Sodio",       "Sodio (sali)",    "Vitamina A",  "Vitamina B1",
    "Vitamina B2", "Vitamina C",      "Vitamina K",  "Vitamina P",
    "Vitamina PP", "Zinco",           "Zolfo",
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_BROWSERS_LIST_NAMES_H_
