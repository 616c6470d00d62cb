/*
 * Builds the sentences the learner reads about the progress file. Fixed text and paths are joined
 * as UTF-8 and converted once by text::fromUtf8 at the end, so quoted and causeText must return
 * unconverted text. Nothing here looks at the store: several notices state that progress was kept,
 * moved or left as it was, so a caller must pick the one that matches what it has done.
 */
#include "store_notices.h"

#include "text/course_text.h"

namespace progress {

namespace {

std::string quoted(const std::string& path) {
  return "\"" + path + "\"";
}

// Gives a clause without capital or full stop, which unsavedNotice sets after a colon. NoHome has
// no path to show and leaves `path` unused.
std::string causeText(Cause cause, const std::string& path) {
  switch (cause) {
    case Cause::NoHome:
      return "não há pasta pessoal (nem HOME nem XDG_DATA_HOME indicam uma pasta)";
    case Cause::NotAFolder:
      return "o caminho " + quoted(path) + " passa por um arquivo que não é uma pasta";
    case Cause::IsAFolder:
      return quoted(path) + " é uma pasta, não um arquivo";
    case Cause::IsAPipe:
      return quoted(path) + " é um pipe ou socket, não um arquivo comum";
    case Cause::IsADevice:
      return quoted(path) + " é um dispositivo, não um arquivo comum";
    case Cause::Unreadable:
      return "não há permissão de leitura para " + quoted(path);
    case Cause::ReadOnlyFile:
      return "não há permissão de escrita para o arquivo " + quoted(path);
    case Cause::ReadOnlyFolder:
      return "não há permissão de escrita na pasta " + quoted(path);
    case Cause::DiskFull:
      return "o disco onde fica " + quoted(path) + " está cheio";
    case Cause::Locked:
      return "outro programa mantém o arquivo " + quoted(path) + " bloqueado";
    // Falls to the general sentence after the switch. With no default label, a compiler that
    // checks switches over enums can point out a Cause added without a text.
    case Cause::Other:
      break;
  }
  return "houve um erro ao gravar em " + quoted(path);
}

}  // namespace

std::string damagedNotice(const std::string& movedTo, int64_t kept) {
  std::string s =
      "O arquivo de progresso estava danificado ou não era do Tavoko, por isso foi guardado "
      "à parte como " +
      quoted(movedTo);
  // Zero rows, the default, gives the sentence without a count. One row needs the singular: 1
  // reads "1 registro legível foi recuperado", 2 reads "2 registros legíveis foram recuperados".
  if (kept > 0) {
    s +=
        "; " + std::to_string(kept) +
        (kept == 1 ? " registro legível foi recuperado" : " registros legíveis foram recuperados") +
        " no novo arquivo, e o resto do seu progresso recomeça do zero.";
  } else {
    s += " e o seu progresso recomeça do zero.";
  }
  return text::fromUtf8(s);
}

std::string newerNotice(const std::string& movedTo) {
  return text::fromUtf8(
      "O arquivo de progresso foi gravado por uma versão mais nova do Tavoko, "
      "por isso foi guardado à parte como " +
      quoted(movedTo) + " e esta versão recomeça o seu progresso do zero.");
}

std::string unsavedNotice(Cause cause, const std::string& path) {
  return text::fromUtf8("Não é possível gravar o seu progresso: " + causeText(cause, path) +
                        ". O curso continua normalmente, mas o que você fizer agora não será "
                        "lembrado na próxima vez.");
}

// Promises a later write, so it fits only while the changes are kept waiting. unsavedNotice with
// Cause::Locked tells the learner the opposite, that what is done now will not be remembered.
std::string lockedNotice(const std::string& path) {
  return text::fromUtf8("Outro programa mantém o arquivo de progresso " + quoted(path) +
                        " bloqueado. O que você fizer fica guardado e será gravado assim que "
                        "ele o liberar.");
}

std::string startedOverNotice(const std::string& movedTo) {
  if (movedTo.empty()) return text::fromUtf8("O seu progresso recomeça do zero.");
  return text::fromUtf8("O seu progresso recomeça do zero; o anterior foi guardado à parte como " +
                        quoted(movedTo) + ".");
}

std::string notStartedOverNotice(const std::string& file) {
  return text::fromUtf8("Não foi possível guardar à parte o progresso em " + quoted(file) +
                        ", por isso ele continua como estava.");
}

std::string copySavedNotice(const std::string& to) {
  return text::fromUtf8("Uma cópia do seu progresso foi gravada em " + quoted(to) + ".");
}

// Also serves restoreCopy when the present progress cannot be copied aside. That method returns
// before it replaces anything, so the closing words hold there too.
std::string copyNotSavedNotice(const std::string& to) {
  return text::fromUtf8("Não foi possível gravar a cópia em " + quoted(to) +
                        " (pasta sem permissão de escrita, disco cheio ou nome inválido); o seu "
                        "progresso continua intacto.");
}

std::string copyRefusedNotice(const std::string& from, Refused why) {
  // The reason continues the sentence whose subject is "A cópia", and a further clause follows it,
  // so it takes neither a capital nor a full stop.
  std::string reason;
  switch (why) {
    case Refused::NotOurs:
      reason = "não é uma cópia do progresso do Tavoko";
      break;
    case Refused::Newer:
      reason =
          "foi gravada por uma versão mais nova do Tavoko; atualize o programa para "
          "retomá-la";
      break;
    case Refused::Damaged:
      reason = "está danificada";
      break;
    case Refused::Unreadable:
      reason = "não pôde ser lida";
      break;
    case Refused::Busy:
      reason =
          "não pôde ser retomada agora porque outro programa mantém o arquivo de "
          "progresso bloqueado; tente de novo daqui a pouco";
      break;
  }
  return text::fromUtf8("A cópia " + quoted(from) + " " + reason +
                        ", por isso o seu progresso continua como estava.");
}

std::string copyRestoredNotice(const std::string& from, const std::string& aside) {
  std::string s = "O seu progresso foi retomado da cópia " + quoted(from);
  // `aside` is empty when the store was only in memory: restoreCopy then sets no earlier progress
  // aside.
  if (!aside.empty()) s += "; o progresso de antes foi guardado à parte como " + quoted(aside);
  return text::fromUtf8(s + ".");
}

}  // namespace progress
