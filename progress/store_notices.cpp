/*
 * Builds the learner's messages from fixed Portuguese text. Each is put together whole and then
 * converted once by text::fromUtf8, so movedTo has to arrive in UTF-8 like the literals around it,
 * not as course text.
 */
#include "store_notices.h"

#include "text/course_text.h"

namespace progress {

std::string damagedNotice(const std::string& movedTo) {
  return text::fromUtf8(
      "O arquivo de progresso estava danificado ou não era do Tavoko, por isso "
      "foi guardado à parte como \"" +
      movedTo + "\" e o seu progresso recomeça do zero.");
}

std::string newerNotice(const std::string& movedTo) {
  return text::fromUtf8(
      "O arquivo de progresso foi gravado por uma versão mais nova do Tavoko, "
      "por isso foi guardado à parte como \"" +
      movedTo + "\" e esta versão recomeça o seu progresso do zero.");
}

std::string unsavedNotice() {
  return text::fromUtf8(
      "Não é possível gravar o seu progresso (pasta sem permissão de escrita "
      "ou disco cheio), então o curso continua normalmente, mas o que você "
      "fizer agora não será lembrado na próxima vez.");
}

// Takes no file name, as no file was moved; the install command follows a line break that is part
// of the text.
std::string noLibraryNotice() {
  return text::fromUtf8(
      "Não é possível usar o arquivo de progresso porque falta a biblioteca SQLite, então o "
      "curso continua normalmente, mas o que você fizer agora não será lembrado na próxima "
      "vez. Instale o pacote libsqlite3-0:\n  sudo apt install libsqlite3-0");
}

}  // namespace progress
