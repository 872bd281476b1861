#include "quirnaldo_dat/catalog.h"

#include <algorithm>
#include <array>

namespace quirnaldo::data {

namespace {

constexpr std::array<std::string_view, 45> kFruits = {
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

constexpr std::array<std::string_view, 52> kCharacteristics = {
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

constexpr std::array<std::string_view, 52> kAilments = {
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

constexpr std::array<std::string_view, 27> kElements = {
    "Arsenico",    "Bromo",           "Calcio",      "Cloro",
    "Ferro",       "Fluoro",          "Fosforo",     "Iodio",
    "Magnesio",    "Manganese",       "Mucillagini", "Nichel",
    "Pectina",     "Potassio (sali)", "Rame",        "Silice",
    "Sodio",       "Sodio (sali)",    "Vitamina A",  "Vitamina B1",
    "Vitamina B2", "Vitamina C",      "Vitamina K",  "Vitamina P",
    "Vitamina PP", "Zinco",           "Zolfo",
};

template <size_t N>
std::vector<std::string> ToList(const std::array<std::string_view, N>& names) {
  return {names.begin(), names.end()};
}

}  // namespace

const Catalog& ProgramCatalog() {
  static const Catalog catalog{ToList(kFruits), ToList(kCharacteristics),
                               ToList(kAilments), ToList(kElements)};
  return catalog;
}

std::optional<int> NumberInList(const std::vector<std::string>& list,
                                std::string_view name) {
  const auto it = std::find(list.begin(), list.end(), name);
  if (it == list.end()) return std::nullopt;
  return static_cast<int>(it - list.begin()) + 1;
}

}  // namespace quirnaldo::data
