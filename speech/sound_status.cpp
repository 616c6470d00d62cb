/*
 * Turns the reason for missing sound into the text of the learner's message. The switch only picks
 * a UTF-8 literal, and the single conversion at the end makes course text of it, so a new reason
 * needs just a case.
 */
#include "sound_status.h"

#include "text/course_text.h"

namespace speech {

std::string noSoundMessage(Missing missing) {
  const char* utf8 = "";
  switch (missing) {
    case Missing::Nothing:
      return {};
    case Missing::VoiceData:
      utf8 =
          "Não é possível ouvir a pronúncia: faltam os dados de voz do eSpeak NG (a voz do "
          "esperanto).\n\nInstale o pacote espeak-ng-data:\n  sudo apt install espeak-ng-data";
      break;
    case Missing::Library:
      utf8 =
          "Não é possível ouvir a pronúncia: a biblioteca de síntese de voz eSpeak NG falhou."
          "\n\nReinstale os pacotes libespeak-ng1 e espeak-ng-data:\n"
          "  sudo apt install --reinstall libespeak-ng1 espeak-ng-data";
      break;
    case Missing::AudioOutput:
      utf8 =
          "Não é possível ouvir a pronúncia: não foi encontrada nenhuma saída de som (placa de "
          "som ou servidor de som).\n\nVerifique se o som do computador funciona e instale os "
          "pacotes libqt6multimedia6 e pulseaudio (ou pipewire-pulse):\n"
          "  sudo apt install libqt6multimedia6 pulseaudio";
      break;
    // ProgramSpeech reports this one itself, since without the module there is no service to do
    // so.
    case Missing::SoundModule:
      utf8 =
          "Não é possível ouvir a pronúncia: o módulo de som do Tavoko não pôde ser carregado."
          "\n\nReinstale o Tavoko e as bibliotecas de voz e de som:\n"
          "  sudo apt install --reinstall tavoko libespeak-ng1 libqt6multimedia6";
      break;
  }
  // Course text has one byte for a letter: "ã", the two bytes C3 A3 in UTF-8, becomes E3.
  return text::fromUtf8(utf8);
}

}  // namespace speech
