/*
 * Runs test purchases from price to confirmation. Buy checks the product and opens a sheet, Settle
 * plays out the payment, and the listener hears of a completion or a setback. A paid purchase is
 * saved in unconfirmed_ before the listener hears of it and stays there until Confirm, so a later
 * run can deliver it again. Products are found only after the connection timer has fired.
 */
#include "sandbox/sandbox_store.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/graphics/image.h"
#include "engine/localisation.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "sandbox/test_screen.h"

namespace sandbox {
namespace {

using engine::Object;
using platform::Product;
using platform::Purchase;

constexpr double kConnectSeconds = 0.1, kPaymentSeconds = 0.3;
constexpr std::string_view kUnconfirmedKey = "unconfirmed", kSoldKey = "sold";
constexpr long kYenPerDollar = 150, kThousandDongPerDollar = 25;

const std::string& Outcome() { return engine::Settings().Text("sandbox.store.outcome"); }

std::string PriceText(float dollars) {
  const std::string_view language = engine::Texts().CurrentLanguage();
  // A price of 4.99 gives 499 cents and 5 whole dollars. French then shows "4,99 €", Japanese
  // "¥750", Vietnamese "125.000đ" and other languages "$4.99".
  const long cents = std::lround(dollars * 100), rounded = std::lround(dollars);
  if (language == "French") return fmt::format("{},{:02} €", cents / 100, cents % 100);
  if (language == "Japanese") return fmt::format("¥{}", rounded * kYenPerDollar);
  if (language == "Vietnamese") return fmt::format("{}.000đ", rounded * kThousandDongPerDollar);
  return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

}  // namespace

SandboxStore::SandboxStore() : state_(engine::Platform().data, "sandbox/store.json") {
  std::istringstream lines(state_.GetString(kUnconfirmedKey));
  // Reads three lines for each purchase, in the order in which Remember writes them. An incomplete
  // group at the end is dropped.
  for (Purchase p;
       std::getline(lines, p.transactionId) && std::getline(lines, p.productId) && std::getline(lines, p.payload);) {
    unconfirmed_.push_back(p);
  }
}

void SandboxStore::Remember() {
  std::string lines;
  for (const Purchase& p : unconfirmed_) lines += fmt::format("{}\n{}\n{}\n", p.transactionId, p.productId, p.payload);
  state_.SetString(kUnconfirmedKey, lines);
  state_.Save();
}

void SandboxStore::Initialise(std::vector<Product> products, Listener listener) {
  products_ = std::move(products);
  listener_ = std::move(listener);
  if (Outcome() == "stall") return;
  AfterRealSeconds(kConnectSeconds, [this] {
    initialised_ = true;
    // Loops over a copy, because the listener may call Confirm, which erases from unconfirmed_.
    for (const Purchase& purchase : std::vector(unconfirmed_)) listener_.completed(purchase);
  });
}

const Product* SandboxStore::Find(std::string_view productId) const {
  const auto found = std::ranges::find(products_, productId, &Product::id);
  // Until the store is connected every product is unknown, so prices are empty and purchases are
  // refused. The pointer leads into products_ and holds only until the next Initialise.
  return initialised_ && found != products_.end() ? &*found : nullptr;
}

std::string SandboxStore::LocalisedPrice(std::string_view productId) const {
  const Product* product = Find(productId);
  return product ? PriceText(product->price) : "";
}

void SandboxStore::Buy(std::string_view productId, std::string payload) {
  const Product* product = Find(productId);
  if (!product || sheet_) return Refuse(Setback::kFailed);
  // A product with an unconfirmed purchase cannot be bought again until Confirm has removed that
  // purchase.
  if (std::ranges::count(unconfirmed_, productId, &Purchase::productId) > 0) return Refuse(Setback::kPending);
  ShowSheet(*product, std::move(payload));
}

void SandboxStore::Confirm(std::string_view transactionId) {
  std::erase_if(unconfirmed_, [=](const Purchase& purchase) { return purchase.transactionId == transactionId; });
  Remember();
}

void SandboxStore::ShowSheet(const Product& product, std::string payload) {
  sheet_ = AddTestScreen(Owner(), "StoreSheet");
  engine::Image& shade = *sheet_->Get<engine::Image>();
  shade.colour.a = 0.8f;
  shade.opaque = false;
  Object& card = AddPlate(*sheet_, "Card", kLightSlate).Pinned(engine::kBottom).At(0, -40).Sized(960, 860);
  AddText(card, "sandbox_store_title", kBody).At(0, -360).Sized(840, 60);
  AddText(card, product.titleKey, kHeading).At(0, -270).Sized(840, 90);
  AddText(card, "", kHeading.Sized(84).Coloured(kAmber))
      .At(0, -160)
      .Sized(840, 110)
      .Get<engine::Label>()
      ->SetText(PriceText(product.price));
  AddText(card, "sandbox_store_body", kBody).At(0, -20).Sized(820, 140);
  // The transaction id stays empty here, as Settle gives one only to a purchase that is paid.
  OnTap(AddButton(card, "StoreApprove", "sandbox_store_approve", kGo).At(0, 160), *this,
        [this, purchase = Purchase{"", product.id, std::move(payload)}] { RunAsync(Settle(purchase)); });
  OnTap(AddButton(card, "StoreCancel", "txt_cancel", kSlate).At(0, 310), *this, [this] {
    CloseSheet();
    Refuse(Setback::kCancelled);
  });
}

void SandboxStore::CloseSheet() {
  sheet_->SetActive(false);
  // Clearing sheet_ is what lets Buy open the next sheet.
  std::exchange(sheet_, nullptr)->Destroy();
}

engine::Sequence SandboxStore::Settle(Purchase purchase) {
  // Copied before the waits, so a setting changed during the payment cannot mix two outcomes in
  // one purchase.
  const std::string outcome = Outcome();
  const bool paid = outcome != "fail" && outcome != "cancel";
  if (paid) {
    // Counted and saved before the first wait, so a game closed during the payment still has the
    // purchase at its next start. With 4 sold so far, this one becomes "sandbox-5". The count is
    // stored too, so numbering goes on across runs.
    state_.SetInt(kSoldKey, state_.GetInt(kSoldKey) + 1);
    purchase.transactionId = fmt::format("sandbox-{}", state_.GetInt(kSoldKey));
    unconfirmed_.push_back(purchase);
    Remember();
  }
  // Keeps a second tap from settling the same sheet again while the payment runs.
  sheet_->interactable = false;
  co_await engine::RealSeconds(kPaymentSeconds);
  CloseSheet();
  if (!paid) co_return Refuse(outcome == "fail" ? Setback::kFailed : Setback::kCancelled);
  // The purchase stays in unconfirmed_, and the next Initialise that connects hands it to the
  // listener.
  if (outcome == "nextLaunch") co_return Refuse(Setback::kPending);
  // The listener hears of this purchase twice: first as pending, then as completed after the set
  // delay.
  if (outcome == "late") {
    Refuse(Setback::kPending);
    co_await engine::RealSeconds(engine::Settings().Number("sandbox.store.lateSeconds"));
  }
  listener_.completed(purchase);
}

void SandboxStore::Refuse(Setback setback) {
  AfterRealSeconds(0, [this, setback] { listener_.notCompleted(setback); });
}

}  // namespace sandbox
