// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleWords.h"

#include "Languages.h"

#include <array>

namespace AccessibleWords {

namespace {

// By language index: English, Dutch, French, German, Italian, Portuguese,
// Spanish, Swedish, Czech; words in the order of Word.
constexpr std::array<std::array<const char *, WordCount>, LanguageCount> kWords = {{
    {"Back", "Forward", "Help", "Pause", "Language", "Close"},
    {"Terug", "Vooruit", "Help", "Pauze", "Taal", "Sluiten"},
    {"Précédent", "Suivant", "Aide", "Pause", "Langue", "Fermer"},
    {"Zurück", "Vorwärts", "Hilfe", "Pause", "Sprache", "Schließen"},
    {"Indietro", "Avanti", "Aiuto", "Pausa", "Lingua", "Chiudi"},
    {"Voltar", "Avançar", "Ajuda", "Pausa", "Idioma", "Fechar"},
    {"Atrás", "Adelante", "Ayuda", "Pausa", "Idioma", "Cerrar"},
    {"Bakåt", "Framåt", "Hjälp", "Paus", "Språk", "Stäng"},
    {"Zpět", "Vpřed", "Nápověda", "Pozastavit", "Jazyk", "Zavřít"},
}};

} // namespace

QString Text(int language, Word w)
{
    if (w < 0 || w >= WordCount)
        return QString();
    return QString::fromUtf8(kWords[LanguageShownIndex(language)][w]);
}

} // namespace AccessibleWords
