// The currency shop: the exchange, the completion panel and the gift cards.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Label.h"
#include "services/ShopManager.h"
#include "tests/services/ServicesTest.h"

namespace game::tests {
namespace {

// Drives the currency shop through its handlers and checks the saved wallet, the panels' active
// flags and the label texts after the calls. SetUp wires a shop out of bare objects: an exchange
// of 10 diamonds for 15,000 cash, one pack button, and three gift cards with a cash line and a
// diamond line each. Gift draws come from the static ShopManager::drawGift, which the gift tests
// replace with a fixed number so that the payout is known. The tests run no frames between a call
// and its checks, so the effects must be there when the handler returns.
class ShopManagerTest : public ServicesTest {
 protected:
  void SetUp() override {
    // The base resets the engine and the store, so it has to run before the shop and its objects
    // are created.
    ServicesTest::SetUp();
    shop = Spawn<ShopManager>("Shop");
    shop->cashToBuy = 15000;
    shop->requiredDiamond = 10;
    shop->cashLabel = LabelObject("Cash");
    shop->diamondLabel = LabelObject("Diamond");
    shop->confirmationParent = Hidden("Confirmation");
    shop->confirmationLabel = LabelObject("ConfirmationLabel");
    shop->notEnoughDiamondParent = Hidden("NotEnough");
    shop->giftParent = Hidden("Gift");
    shop->transactionCompletedParent = Hidden("Completed");
    auto button = GameObject::Create("PackButton")->AddComponent<Button>();
    shop->allButtons = {button};
    // The cards start active, but their buttons and gift lines start hidden, so finding one active
    // later proves that the shop showed it.
    for (int k = 0; k < 3; ++k) {
      cards[k] = GameObject::Create("Card" + std::to_string(k + 1));
      buttons[k] = Hidden("CardButton" + std::to_string(k + 1));
      cashLines[k] = Hidden("CashLine" + std::to_string(k + 1));
      diamondLines[k] = Hidden("DiamondLine" + std::to_string(k + 1));
      cashLabels[k] = LabelObject("CashGift" + std::to_string(k + 1));
      diamondLabels[k] = LabelObject("DiamondGift" + std::to_string(k + 1));
    }
    shop->card1 = cards[0], shop->card2 = cards[1], shop->card3 = cards[2];
    shop->card1Button = buttons[0], shop->card2Button = buttons[1], shop->card3Button = buttons[2];
    shop->giftCashParent1 = cashLines[0], shop->giftCashParent2 = cashLines[1];
    shop->giftCashParent3 = cashLines[2];
    shop->giftDiamondParent1 = diamondLines[0], shop->giftDiamondParent2 = diamondLines[1];
    shop->giftDiamondParent3 = diamondLines[2];
    shop->giftCashLabel1 = cashLabels[0], shop->giftCashLabel2 = cashLabels[1];
    shop->giftCashLabel3 = cashLabels[2];
    shop->giftDiamondLabel1 = diamondLabels[0], shop->giftDiamondLabel2 = diamondLabels[1];
    shop->giftDiamondLabel3 = diamondLabels[2];
  }
  void TearDown() override {
    // drawGift is static and outlives the fixture. The table test's lambda refers to a loop
    // variable, so leaving it set would let a later test call it after that variable is gone.
    ShopManager::drawGift = nullptr;
    ServicesTest::TearDown();
  }
  static Ref<GameObject> Hidden(const std::string& name) {
    auto o = GameObject::Create(name);
    o->SetActive(false);
    return o;
  }
  static Ref<Label> LabelObject(const std::string& name) {
    return GameObject::Create(name)->AddComponent<Label>();
  }
  // The first entry speaks for the whole list, as SetUp puts a single button in it.
  bool ButtonsEnabled() const { return shop->allButtons[0]->isEnabled(); }

  Ref<ShopManager> shop;
  Ref<GameObject> cards[3], buttons[3], cashLines[3], diamondLines[3];
  Ref<Label> cashLabels[3], diamondLabels[3];
};

TEST_F(ShopManagerTest, TheExchangeTakesExactlyTheRequiredDiamonds) {
  Saved::Set(keys::Diamond, 10);
  Saved::Set(keys::Cash, 1000);
  shop->AskConfirmation();
  EXPECT_TRUE(shop->confirmationParent->activeSelf());
  EXPECT_EQ(shop->confirmationLabel->text,
            "Are you sure you wish to get 15,000 Cash in exchange for 10 Diamonds?");
  EXPECT_FALSE(ButtonsEnabled());
  shop->Confirm();
  EXPECT_EQ(Saved::Get(keys::Diamond), 0);
  EXPECT_EQ(Saved::Get(keys::Cash), 16000);
  EXPECT_EQ(shop->cashLabel->text, "16,000");
  EXPECT_FALSE(shop->confirmationParent->activeSelf());
  EXPECT_TRUE(ButtonsEnabled());
}

TEST_F(ShopManagerTest, TooFewDiamondsPayNothing) {
  // One below the price of 10, the highest balance that must be refused.
  Saved::Set(keys::Diamond, 9);
  shop->AskConfirmation();
  EXPECT_TRUE(shop->notEnoughDiamondParent->activeSelf());
  EXPECT_FALSE(shop->confirmationParent->activeSelf());
  shop->CloseNotEnoughDiamonds();
  EXPECT_TRUE(ButtonsEnabled());
  EXPECT_EQ(Saved::Get(keys::Diamond), 9);
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
}

TEST_F(ShopManagerTest, TheConfirmTestsTheDiamondsAgain) {
  Saved::Set(keys::Diamond, 12);
  shop->AskConfirmation();
  Saved::Set(keys::Diamond, 4);  // spent elsewhere while the question was open
  // The 12 diamonds covered the price when the question opened, the 4 left do not. Without the
  // second test the balance would end at 4 - 10 = -6.
  shop->Confirm();
  EXPECT_EQ(Saved::Get(keys::Diamond), 4);
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
  EXPECT_TRUE(ButtonsEnabled());
}

TEST_F(ShopManagerTest, TheGiftTableByTierAndDraw) {
  // In tiers 1 to 4, draw 2 pays diamonds and draws 1 and 3 pay cash. Powers 0, 5 and -1 lie
  // outside the table and pay nothing.
  struct Case {
    int power, draw;
    int cash, diamond;
  } cases[] = {
      {1, 1, 50000, 0}, {1, 2, 0, 20},     {1, 3, 30000, 0}, {2, 1, 100000, 0}, {2, 2, 0, 40},
      {2, 3, 70000, 0}, {3, 1, 200000, 0}, {3, 2, 0, 100},   {3, 3, 170000, 0}, {4, 1, 500000, 0},
      {4, 2, 0, 200},   {4, 3, 300000, 0}, {0, 1, 0, 0},     {5, 2, 0, 0},      {-1, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.power) + "/" + std::to_string(c.draw));
    // Empties the wallet, so each row is compared with its own payout and not with a running
    // total.
    Prefs::DeleteAll();
    ShopManager::drawGift = [&] { return c.draw; };
    shop->giftCashParent = cashLines[0];
    shop->giftDiamondParent = diamondLines[0];
    shop->giftCashLabel = cashLabels[0];
    shop->giftDiamondLabel = diamondLabels[0];
    shop->RandomGift(c.power);
    EXPECT_EQ(Saved::Get(keys::Cash), c.cash);
    EXPECT_EQ(Saved::Get(keys::Diamond), c.diamond);
    // The same two lines serve every row, so RandomGift must also hide what it does not pay: 1/1
    // shows the cash line, and 1/2 then expects it hidden.
    EXPECT_EQ(cashLines[0]->activeSelf(), c.cash > 0);
    EXPECT_EQ(diamondLines[0]->activeSelf(), c.diamond > 0);
    if (c.cash) {
      EXPECT_EQ(cashLabels[0]->text, Format(c.cash, "n0"));
    }
  }
}

TEST_F(ShopManagerTest, OneCardPerPurchase) {
  // Draw 2 in tier 4 is the 200 diamonds of the table above.
  ShopManager::drawGift = [] { return 2; };
  shop->packPower = 4;
  shop->TransactionCompleted();
  EXPECT_TRUE(shop->transactionCompletedParent->activeSelf());
  EXPECT_FALSE(ButtonsEnabled());
  shop->ContinueButton();
  EXPECT_TRUE(shop->giftParent->activeSelf());
  for (const auto& b : buttons) EXPECT_TRUE(b->activeSelf());
  EXPECT_FLOAT_EQ(cards[1]->transform().localScale().x, 1.1f);
  shop->Card2();
  // Hiding the buttons does not stop a direct call, so the presses of cards 1 and 3 below check
  // the handlers themselves: the total stays 200, where three payouts would make 600.
  for (const auto& b : buttons) EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(shop->giftDiamondParent, diamondLines[1]) << "the turned card's lines";
  EXPECT_TRUE(diamondLines[1]->activeSelf());
  EXPECT_EQ(diamondLabels[1]->text, "200");
  shop->Card1();  // a late second press
  shop->Card3();
  EXPECT_EQ(Saved::Get(keys::Diamond), 200);
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
  shop->ContinueEndButton();
  EXPECT_FALSE(shop->giftParent->activeSelf());
  EXPECT_TRUE(ButtonsEnabled());
  EXPECT_EQ(shop->diamondLabel->text, "200");
}

}  // namespace
}  // namespace game::tests
