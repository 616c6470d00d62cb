/*
 * Installs Qt's own translations for the first interface language it knows: Esperanto and
 * Portuguese share the Brazilian catalogue, and English ends the search with none.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

QString qtCatalogueFor(const QStringList& uiLanguages) {
  for (const QString& language : uiLanguages) {
    // "pt-PT" and "pt_BR" both become "pt".
    const QString code = language.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    if (code == "eo" || code == "pt") return "qtbase_pt_BR";
    if (code == "en") return {};
  }
  return {};
}

QTranslator* installQtTranslations(QCoreApplication& application, const QStringList& uiLanguages) {
  const QString catalogue = qtCatalogueFor(uiLanguages);
  if (catalogue.isEmpty()) return nullptr;
  auto* translator = new QTranslator(&application);
  if (!translator->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    // Deleted here because the caller gets null and cannot do it.
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace app
