// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleWords.h"

#include "Languages.h"

#include <array>

namespace pt {

namespace AccessibleWords {

namespace {

// By language index: English, Dutch, French, German, Italian, Portuguese,
// Spanish, Swedish, Czech; words in the order of Word.
constexpr std::array<std::array<const char *, WordCount>, LanguageCount> kWords = {{
    {"Back", "Forward", "Help", "Pause", "Language", "Close",
     "Add element to graph", "Clear graph", "Show the element's page", "Elements", "Atom A", "Atom B", "Search results", "Pictures"},
    {"Terug", "Vooruit", "Help", "Pauze", "Taal", "Sluiten",
     "Element aan grafiek toevoegen", "Grafiek wissen", "Pagina van het element tonen", "Elementen", "Atoom A", "Atoom B", "Zoekresultaten", "Afbeeldingen"},
    {"Précédent", "Suivant", "Aide", "Pause", "Langue", "Fermer",
     "Ajouter l'élément au graphique", "Effacer le graphique", "Afficher la page de l'élément", "Éléments", "Atome A", "Atome B", "Résultats de la recherche", "Images"},
    {"Zurück", "Vorwärts", "Hilfe", "Pause", "Sprache", "Schließen",
     "Element zum Diagramm hinzufügen", "Diagramm leeren", "Seite des Elements zeigen", "Elemente", "Atom A", "Atom B", "Suchergebnisse", "Bilder"},
    {"Indietro", "Avanti", "Aiuto", "Pausa", "Lingua", "Chiudi",
     "Aggiungi l'elemento al grafico", "Svuota il grafico", "Mostra la pagina dell'elemento", "Elementi", "Atomo A", "Atomo B", "Risultati della ricerca", "Immagini"},
    {"Voltar", "Avançar", "Ajuda", "Pausa", "Idioma", "Fechar",
     "Adicionar o elemento ao gráfico", "Limpar o gráfico", "Mostrar a página do elemento", "Elementos", "Átomo A", "Átomo B", "Resultados da pesquisa", "Imagens"},
    {"Atrás", "Adelante", "Ayuda", "Pausa", "Idioma", "Cerrar",
     "Añadir el elemento al gráfico", "Borrar el gráfico", "Mostrar la página del elemento", "Elementos", "Átomo A", "Átomo B", "Resultados de la búsqueda", "Imágenes"},
    {"Bakåt", "Framåt", "Hjälp", "Paus", "Språk", "Stäng",
     "Lägg till grundämnet i diagrammet", "Töm diagrammet", "Visa grundämnets sida", "Grundämnen", "Atom A", "Atom B", "Sökresultat", "Bilder"},
    {"Zpět", "Vpřed", "Nápověda", "Pozastavit", "Jazyk", "Zavřít",
     "Přidat prvek do grafu", "Vymazat graf", "Zobrazit stránku prvku", "Prvky", "Atom A", "Atom B", "Výsledky hledání", "Obrázky"},
}};

} // namespace

QString Text(int language, Word w)
{
    if (w < 0 || w >= WordCount)
        return QString();
    return QString::fromUtf8(kWords[LanguageShownIndex(language)][w]);
}

} // namespace AccessibleWords

} // namespace pt
