#pragma once
// Qt's own texts (the edit menus, the standard dialogs) in Portuguese for a learner whose
// desktop speaks Esperanto or Portuguese, from the translations Qt ships.
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace app {

// The Qt catalogue for the desktop's languages, most wanted first: "qtbase_pt_BR" when
// Esperanto or Portuguese comes before English, else empty (Qt's English stays).
QString qtCatalogueFor(const QStringList& uiLanguages);

// Loads and installs that catalogue; null when there is none to install or it cannot be
// read, in which case Qt keeps its English texts.
QTranslator* installQtTranslations(QCoreApplication& application, const QStringList& uiLanguages);

}  // namespace app
