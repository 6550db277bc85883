// The learning-curve tutor's session rules: the pass offered once the
// questions left cannot cost it, never on the last question; the last
// answer shown within the strikes earning the pass; the practice offer
// after three Try Agains.
#include "tutors/learnrate/engine/session.h"

#include <gtest/gtest.h>

namespace learnrate {
namespace {

using shell::Advance;
using shell::Response;

// A certification answered from its start with wrong answers at the given
// questions: the question after whose right answer the pass was offered (0:
// never), the engine left at the last question.
int Offered(shell::SessionEngine& e, std::initializer_list<int> wrongAt) {
  e.StartCertification();
  int offered = 0;
  for (int q = 1; e.NextQuestion() == Advance::NextQuestion; ++q) {
    bool wrong = false;
    for (int w : wrongAt) wrong = wrong || w == q;
    if (wrong) {
      e.Wrong();
    } else {
      e.Right();
      if (e.EarlyPassDue()) {
        EXPECT_EQ(offered, 0) << "offered twice";
        offered = q;
        e.EarlyPassAnswered(true);
      }
    }
    if (q == 10) break;
  }
  return offered;
}

TEST(LearnrateSession, ThePassIsOfferedWhenTheQuestionsLeftCannotCostIt) {
  struct Case {
    std::initializer_list<int> wrongAt;
    int offeredAt;
  };
  const Case cases[] = {{{}, 8}, {{3}, 9}, {{8}, 9}, {{2, 5}, 0}, {{9}, 8}};
  for (const Case& c : cases) {
    shell::SessionEngine e(SessionRules());
    EXPECT_EQ(Offered(e, c.wrongAt), c.offeredAt) << c.offeredAt;
  }
}

TEST(LearnrateSession, TheLastAnswerShownWithinTheStrikesNamesTheCertificate) {
  // Two strikes, the second on the last question: "&Certificate", the pass earned.
  shell::SessionEngine e(SessionRules());
  Offered(e, {2, 5, 10});
  EXPECT_EQ(e.strikes(), 3);
  EXPECT_EQ(e.AnswerShown(), shell::kNextProblemCaption);
  EXPECT_EQ(e.MoveOn(shell::kNextProblemCaption), Advance::Failed);

  shell::SessionEngine pass(SessionRules());
  Offered(pass, {5, 10});
  EXPECT_EQ(pass.AnswerShown(), shell::kCertificateCaption);
  EXPECT_TRUE(pass.passPending());
  EXPECT_EQ(pass.NextQuestion(), Advance::HandOverPass);
}

TEST(LearnrateSession, PracticeOffersTheAnswerAfterThreeTryAgains) {
  shell::SessionEngine e(SessionRules());
  e.StartPractice();
  e.NextQuestion();
  // A box left for a hint does not count.
  EXPECT_EQ(e.Wrong(), Response::WrongBox);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(e.Wrong(), Response::WrongBox);
    e.TriedAgain();
  }
  EXPECT_EQ(e.Wrong(), Response::OfferAnswer);
  e.CountTriesAfresh();
  EXPECT_EQ(e.Wrong(), Response::WrongBox);
  // Improper formats: the fourth brings the offer.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(e.ImproperFormat(), Response::FormatBack);
  EXPECT_EQ(e.ImproperFormat(), Response::FormatOffer);
  // Ten questions, then the question whether to go on.
  int asked = 1;
  while (e.NextQuestion() == Advance::NextQuestion) ++asked;
  EXPECT_EQ(asked, 10);
}

}  // namespace
}  // namespace learnrate
