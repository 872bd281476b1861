// The book's own texts (UTF-8): what a book has and the program has not -
// its frame, its search, its page on sources and limits. Every text that
// the program shows comes from the program itself.
#ifndef QUIRNALDO_TOOLS_BOOK_BOOK_TEXTS_H_
#define QUIRNALDO_TOOLS_BOOK_BOOK_TEXTS_H_

#include <string_view>

namespace quirnaldo::book {

// `inline` lets several source files include this header and share one definition of each text.
inline constexpr std::string_view kBookName = "Quirnaldo";
inline constexpr std::string_view kBookKind = "il libro";
inline constexpr std::string_view kSkipToText = "Vai al testo";
inline constexpr std::string_view kHomeCrumb = "Libro";
inline constexpr std::string_view kTrailLabel = "Sei qui";
inline constexpr std::string_view kProgramLink = "Apri il programma";
inline constexpr std::string_view kSearchLabel = "Cerca nel libro";
inline constexpr std::string_view kSearchButton = "Cerca";
inline constexpr std::string_view kSiteLinksLabel = "Il libro";
inline constexpr std::string_view kWholeBook = "Il libro intero, da stampare";
inline constexpr std::string_view kPdf = "Il libro in PDF";
// Adjacent literals are joined with nothing between them, so the space at the end of a piece is
// the gap between two words. The inner quotation marks must be escaped wherever this text goes
// into an HTML attribute.
inline constexpr std::string_view kOrchardAlt =
    "Il quadro con cui si apre il programma: la scritta QUIRNALDO, \"La "
    "frutta per la nostra salute\", un viale fra due filari di alberi "
    "carichi di frutti rossi e, in fondo, il sole.";
// The 45 is fixed text and is not counted from the book: if the number of fruits changes, this
// sentence has to be changed by hand.
inline constexpr std::string_view kHomeDescription =
    "Quirnaldo, la frutta per la nostra salute: 45 frutti con le loro "
    "proprietà, le caratteristiche, le affezioni e gli elementi che "
    "contengono, come pagine da leggere, cercare e stampare.";
inline constexpr std::string_view kMenuHeading = "Le voci del programma";
inline constexpr std::string_view kMoreHeading = "Altro";
inline constexpr std::string_view kContentsHeading = "Indice";
inline constexpr std::string_view kExitOption = "torna al programma";
inline constexpr std::string_view kPrevious = "Precedente";
inline constexpr std::string_view kNext = "Seguente";
inline constexpr std::string_view kPagesLabel = "Voci vicine";
// Over the fruits whose page names a record that does not name them.
inline constexpr std::string_view kAlsoNamedBy =
    "Ne parlano anche le schede di";
inline constexpr std::string_view kSeeAlso = "Nel libro";
// No colon here, because ListArticle adds ": " before the source itself.
inline constexpr std::string_view kSourceLabel = "Fonte";

// One line on every ailment page, linked to the page of sources and limits.
inline constexpr std::string_view kCaveat =
    "Conoscenze tradizionali e nutrizionali, non consigli medici: per ogni "
    "disturbo sentite il medico.";
// Used both as the heading of the sources page and as the text of the links to it, in the caveat
// and after an element's source, where it stands in brackets. It has to read well in all three
// places.
inline constexpr std::string_view kSourcesTitle = "Fonti e avvertenze";
inline constexpr std::string_view kSourcesDescription =
    "Da dove vengono le notizie di Quirnaldo sulla frutta, a quando "
    "risalgono e che cosa non sono.";
inline constexpr std::string_view kLimitsHeading =
    "Che cosa non è questo libro";
// Each array element becomes one paragraph of the sources page. The comma is what ends a
// paragraph: leave one out and two elements join into a single long one, with no error from the
// compiler.
inline constexpr std::string_view kLimits[] = {
    "Quirnaldo raccoglie conoscenze tradizionali e nutrizionali sulla frutta: "
    "gli usi popolari, le proprietà che la tradizione attribuisce a ogni "
    "frutto e gli elementi che le tabelle di composizione degli alimenti vi "
    "trovano. Non è un testo di medicina e non dà consigli medici.",
    "Nessun frutto cura da solo una malattia. Le pagine delle affezioni "
    "dicono quali frutti la tradizione indica come aiuto, non quali cure "
    "funzionano: per ogni disturbo, e prima di cambiare la propria dieta "
    "quando si ha una malattia (diabete, malattie dei reni, allergie), "
    "sentite il medico.",
    "Le quantità di un elemento cambiano con la varietà, il terreno, la "
    "maturazione e la conservazione del frutto; le tabelle danno valori "
    "medi per 100 grammi della parte che si mangia.",
};
inline constexpr std::string_view kDateHeading = "A quando risalgono";
// The date goes between this text and the next, so the space at the end is needed: "Testi e dati
// rivisti il 25 dicembre 2026; le cifre degli elementi...".
inline constexpr std::string_view kDateBefore = "Testi e dati rivisti il ";
// Begins with the semicolon because it follows the year directly.
inline constexpr std::string_view kDateAfter =
    "; le cifre degli elementi sono quelle delle tabelle citate qui sotto, "
    "nell'edizione indicata.";
inline constexpr std::string_view kElementSourcesHeading =
    "Le fonti degli elementi";
// Ends with a colon because the list of sources comes straight after this paragraph.
inline constexpr std::string_view kElementSourcesIntro =
    "I frutti di ogni elemento sono stati scelti fra i più ricchi di quella "
    "sostanza secondo una tabella di composizione degli alimenti pubblicata, "
    "per 100 grammi di parte edibile. Ogni elemento nomina la sua fonte:";
// Shown when at least one key below is found in an element's source; otherwise heading and list
// are both left out.
inline constexpr std::string_view kCitationsHeading = "Le opere citate";
inline constexpr std::string_view kOtherTextsHeading = "Gli altri testi";
inline constexpr std::string_view kOtherTexts =
    "Le pagine dei frutti, delle caratteristiche e delle affezioni riportano "
    "gli usi della tradizione popolare e della letteratura erboristica, "
    "rivisti alla luce delle conoscenze nutrizionali di oggi.";

// A published work, named in full where a `fonte:` line names it by `key`.
struct Citation {
  // Searched for inside the source text, with case and spaces as written here. "Powell" is found
  // in "Powell e altri", but "powell" would not be. A short key may also match inside a longer
  // word, so choose one that is distinctive.
  std::string_view key;
  // Plain text, not HTML: it is escaped when the list is written, so tags or entities put here
  // would appear as typed.
  std::string_view text;
};
// The order here is the order on the page, whichever element cites a work first. A work that no
// source names stays out of the list, so an entry can be added before it is used.
inline constexpr Citation kCitations[] = {
    {"IFCT 2017",
     "T. Longvah, R. Ananthan, K. Bhaskarachary, K. Venkaiah, Indian Food "
     "Composition Tables 2017, National Institute of Nutrition, Indian "
     "Council of Medical Research, Hyderabad 2017."},
    {"Powell",
     "J. J. Powell e altri, A provisional database for the silicon content "
     "of foods in the United Kingdom, British Journal of Nutrition 94 "
     "(2005), pp. 804-812."},
    {"USDA",
     "U.S. Department of Agriculture, USDA National Fluoride Database of "
     "Selected Beverages and Foods, Release 2, 2005."},
};

inline constexpr std::string_view kSearchTitle = "Cerca";
inline constexpr std::string_view kSearchDescription =
    "Cerca fra i frutti, le caratteristiche, le affezioni e gli elementi di "
    "Quirnaldo.";
// The examples promise a match from the start of a word and without regard to capitals, as «aranc»
// is to find Arancia. Keep them in step with how the search behaves.
inline constexpr std::string_view kSearchHint =
    "Basta l'inizio di una parola: «aranc» trova Arancia, «diabet» il "
    "diabete.";
// Promises that the index leads to every page, so a page added to the book needs a link there too.
inline constexpr std::string_view kNoScript =
    "La ricerca ha bisogno di JavaScript; l'indice del libro porta a ogni "
    "pagina anche senza.";

// The kinds of page, as search results name them.
inline constexpr std::string_view kFruitKind = "Frutto";
inline constexpr std::string_view kCharacteristicKind = "Caratteristica";
inline constexpr std::string_view kAilmentKind = "Affezione";
inline constexpr std::string_view kElementKind = "Elemento";
// Has no counterpart in the Kind enum, whose four values cover records; this one is a label for
// pages that are not records.
inline constexpr std::string_view kPageKind = "Pagina";

}  // namespace quirnaldo::book

#endif  // QUIRNALDO_TOOLS_BOOK_BOOK_TEXTS_H_
