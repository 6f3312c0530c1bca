// The error reporter: message boxes by code, their titles, and the error journal.
#include "core/errors.h"
#include "support/case_name.h"
#include "support/fake_prompts.h"

#include <gtest/gtest.h>

namespace {

class Errors : public testing::Test {
protected:
    FakePrompts prompts;
    ErrorReporter errors{prompts};
};

struct MessageCase {
    int16_t code;
    const char* description;
    const char* detail;
    QVariant extra;
    const char* message;
};

class ErrorMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(ErrorMessages, AreTheProgramsOwnWords) {
    const MessageCase& c = GetParam();
    EXPECT_EQ(ErrorMessage(c.code, QString::fromUtf8(c.description), QString::fromUtf8(c.detail), c.extra),
              QString::fromUtf8(c.message))
        << "code " << c.code;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorMessages,
    testing::Values(
        MessageCase{0, "d", "x", 1, ""}, MessageCase{30, "d", "x", 1, ""}, MessageCase{-1, "d", "x", 1, ""},
        MessageCase{1,
                    "",
                    "/tmp/Temp.mid",
                    {},
                    "Impossible de créer le fichier /tmp/Temp.mid . Vérifiez que vous possédez le fichier "
                    "'CSRRUN.DLL' et qu'il est bien à jour."},
        MessageCase{
            2,
            "",
            "/opt/Param.rtf",
            {},
            "Impossible d'écrire dans le fichier /opt/Param.rtf . Vérifiez que le disque n'est pas plein ou "
            "protégé en écriture, ou que le fichier n'est pas en cours d'utilisation."},
        MessageCase{7, "", "", 42,
                    "Une erreur s'est produite dans la fonction CreateMidi, note 42 . Impossible de créer le "
                    "fichier midi."},
        MessageCase{
            16,
            "",
            "a.bsl",
            {},
            "Impossible d'ouvrir le fichier a.bsl. Il peut être inexistant ou en cours d'utilisation."},
        MessageCase{
            18,
            "",
            "Modèles/C.hm2",
            {},
            "Impossible de trouver le modèle d'harmonica utilisé précèdement : Modèles/C.hm2. Pour pouvoir "
            "utiliser les assistants, veuillez d'abord charger un modèle grace au menu "
            "'Assistants\\Charger un modèle'."},
        MessageCase{
            20, "Propriété incorrect.", "Tempo incorrect.", 5,
            "Une erreur s'est produite dans la fonction ExtractPropriété(5). Cause: Tempo incorrect. Pour "
            "corriger l'erreur rendez-vous dans le menu partition / propriétés."},
        MessageCase{
            20, "", "Boucle sans fin.", 5.0,
            "Une erreur s'est produite dans la fonction ExtractPropriété(5). Cause: Boucle sans fin. Pour "
            "corriger l'erreur rendez-vous dans le menu partition / propriétés."},
        MessageCase{
            21,
            "",
            "",
            {},
            "Impossible d'afficher la partition corrèctement car la zone d'affichage est trop petite."},
        MessageCase{22,
                    "Limite de 5000 notes atteinte.",
                    "",
                    {},
                    "Le logiciel est limité à 5000 notes. Vous ne pouvez plus en ajouter."},
        MessageCase{
            9,
            "",
            "",
            {},
            "Impossible de lancer la procédure de lecture. Vérifiez que le serveur de son de votre "
            "session (PulseAudio ou PipeWire) fonctionne, que FluidSynth et une banque de sons General "
            "MIDI sont installés (paquets 'libfluidsynth3' et 'timgm6mb-soundfont') et que le fichier "
            "'brisalto-player.so' est bien dans le même dossier que 'Brisalto'."},
        MessageCase{23, "", "", 60, "Paramètre 60 inconnu !"},
        MessageCase{
            24,
            "Fichier Param.rtf introuvable.",
            "",
            {},
            "Impossible de trouver le fichier Param.rtf. Vérifiez que celui-ci est accessible et dans le "
            "mème repèrtoire que le fichier 'Brisalto.exe'. Le programme va maintenant s'arrèter."},
        MessageCase{25, "Problème lors de l'ouverture des paramètres.", "", 45,
                    "Problème lors de l'ouverture du paramètre 45."},
        MessageCase{26,
                    "Erreur dans la fonction ExtractParamètre(3). Cause: boucle sans fin.",
                    "ignored",
                    {},
                    "Erreur dans la fonction ExtractParamètre(3). Cause: boucle sans fin."},
        MessageCase{27, "ignored", "Le détail lui-même.", {}, "Le détail lui-même."},
        MessageCase{14, "", "", {}, "Impossible d'ouvrir le logiciel de messagerir par defaut."},
        MessageCase{29, "", "", {}, "Impossible d'ouvrir la boite de dialogue Fonts !"}),
    [](const testing::TestParamInfo<ErrorMessages::ParamType>& info) {
        return CaseName("Case", info.index) + "_Code" + CaseNumber(info.param.code);
    });

TEST(ErrorMessageTable, EveryCodeFrom1To29HasAMessage) {
    for (int16_t code = 1; code <= 29; ++code) {
        EXPECT_FALSE(ErrorMessage(code, "d", "x", 1).isEmpty()) << code;
    }
    EXPECT_TRUE(ErrorMessage(26, QString(), "x", 1).isEmpty())
        << "code 26 without a description says nothing";
}

TEST_F(Errors, CodeWithAMessageShowsAWarningBoxAndAddsAJournalLine) {
    errors.ReportError(22, QStringLiteral("Brisalto"), QStringLiteral("Limite de 5000 notes atteinte."));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    const AskedPrompt& box = prompts.Asked()[0];
    EXPECT_EQ(box.title, "Brisalto - Erreur #22");
    EXPECT_EQ(box.text, "Le logiciel est limité à 5000 notes. Vous ne pouvez plus en ajouter.");
    EXPECT_EQ(box.buttons, PromptButtons::Ok);
    EXPECT_EQ(box.icon, PromptIcon::Warning);
    EXPECT_EQ(errors.LastAnswer(), AnswerOk);
    EXPECT_EQ(errors.Journal(), "* Brisalto - Limite de 5000 notes atteinte.\r\n");
    EXPECT_EQ(prompts.Beeps(), 0) << "the reporter does not beep by itself";
}

TEST_F(Errors, JournalOnlyCodesShowNothing) {
    errors.ReportError(0, QStringLiteral("Brisalto"), QStringLiteral("premier"));
    errors.ReportError(30, QStringLiteral("Brisforge"), QStringLiteral("second"), QStringLiteral("d"), 3);
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_EQ(errors.Journal(), "* Brisalto - premier\r\n* Brisforge - second\r\n");
}

TEST_F(Errors, TitleNamesTheSourceAndCode) {
    errors.ReportError(12, QStringLiteral("Aide"), QStringLiteral("Aide/General.htm"));
    errors.ReportError(26, QStringLiteral("Brisalto"), QStringLiteral("la description"));
    ASSERT_EQ(prompts.Asked().size(), 2u);
    EXPECT_EQ(prompts.Asked()[0].title, "Aide - Erreur #12");
    EXPECT_EQ(prompts.Asked()[0].text, "Impossible de trouver le fichier requis !");
    EXPECT_EQ(prompts.Asked()[1].title, "Brisalto - Erreur #26");
    EXPECT_EQ(prompts.Asked()[1].text, "la description");
    EXPECT_EQ(errors.Journal(), "* Aide - Aide/General.htm\r\n* Brisalto - la description\r\n");
}

TEST_F(Errors, Code27ShowsTheDetail) {
    errors.ReportError(27, QStringLiteral("Brisalto"), QStringLiteral("au journal"),
                       QStringLiteral("à l'écran"));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text, "à l'écran");
    EXPECT_EQ(errors.Journal(), "* Brisalto - au journal\r\n");
}

TEST_F(Errors, JournalWindowShowsTheCleanRunTextOrEveryLine) {
    EXPECT_EQ(JournalWindowText(errors.Journal()), "Aucunes erreurs à signaler lors de cette session !");
    errors.ReportError(0, QStringLiteral("Brisalto"), QStringLiteral("un"));
    errors.ReportError(0, QStringLiteral("Brisalto"), QStringLiteral("deux"));
    const QString shown = JournalWindowText(errors.Journal());
    const QStringList lines = shown.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("* "));
    EXPECT_TRUE(lines[1].startsWith("* "));
    EXPECT_EQ(shown, "* Brisalto - un\r\n* Brisalto - deux\r\n");
}

// A message box that fails must not stop the caller nor lose the journal line.
class ThrowingPrompts : public Prompts {
public:
    int Ask(const QString&, const QString&, PromptButtons, PromptIcon) override {
        throw std::runtime_error("box");
    }
    void Beep() override {}
};

TEST(ErrorReporter, FailingMessageBoxIsIgnored) {
    ThrowingPrompts prompts;
    ErrorReporter errors(prompts);
    EXPECT_NO_THROW(errors.ReportError(15, QStringLiteral("Brisalto"), QStringLiteral("sauvegarde")));
    EXPECT_EQ(errors.Journal(), "* Brisalto - sauvegarde\r\n");
}

} // namespace
