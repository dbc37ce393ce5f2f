/*
 * Turns the running colliders into trigger reports once per step. Step snapshots bodies and world
 * shapes into proxies, tests each pair of them, and keeps as entered those pairs absent from the
 * previous step. Reports then go to both objects, and since they run game code, Drop may be called
 * at any point among them. The lists must therefore stay consistent before the first report
 * starts.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

bool CanPair(const Collider2D& a, const Rigidbody2D* a_body, const Collider2D& b,
             const Rigidbody2D* b_body) {
  if (!a.is_trigger && !b.is_trigger) return false;
  if (!a_body && !b_body) return false;
  // At most one body is null here, so a collider without a body still pairs with one that has a
  // body.
  return a_body != b_body;
}

void LogFailure(const Component& c, const char* what) {
  Log::Exception("OnTriggerEnter2D of " + c.Owner().Name() + ": " + what);
}

}  // namespace

void TriggerContacts::Step(const std::vector<Collider2D*>& colliders) {
  CollectProxies(colliders);
  FindOverlaps();
  // New pairs are picked before the swap, while touching_ still holds the previous step's
  // overlaps.
  entered_.clear();
  for (const Pair& pair : found_)
    if (!IsTouching(pair)) entered_.push_back(pair);
  // Swapped before reporting, so a Drop during a report also removes the pair from what the next
  // step compares against.
  touching_.swap(found_);
  // Reports run game code, which may stop colliders (see Drop), so walk by index.
  for (std::size_t i = 0; i < entered_.size(); ++i) Report(i);
  entered_.clear();
}

void TriggerContacts::Drop(const Collider2D& collider) {
  std::erase_if(touching_, [&](const Pair& pair) { return pair.Has(collider); });
  // Erasing here would shift the indexes Step is walking, so the entry is blanked and later
  // lookups skip it.
  for (Pair& pair : entered_)
    if (pair.a && pair.Has(collider)) pair = {nullptr, nullptr};
}

void TriggerContacts::CollectProxies(const std::vector<Collider2D*>& colliders) {
  proxies_.clear();
  for (Collider2D* collider : colliders) {
    const Rigidbody2D* body = collider->AttachedRigidbody();
    // Without a proxy its pairs leave touching_, so they are reported again if they still overlap
    // once the body is simulated.
    if (body && !body->simulated) continue;
    proxies_.push_back({collider, body, collider->WorldShape()});
  }
}

void TriggerContacts::FindOverlaps() {
  found_.clear();
  for (std::size_t i = 0; i < proxies_.size(); ++i)
    for (std::size_t j = i + 1; j < proxies_.size(); ++j) {
      const Proxy& p = proxies_[i];
      const Proxy& q = proxies_[j];
      if (CanPair(*p.collider, p.body, *q.collider, q.body) && p.shape.Overlaps(q.shape))
        found_.push_back({p.collider, q.collider});
    }
}

bool TriggerContacts::IsTouching(const Pair& pair) const {
  // SameAs ignores which side is which, since restarting a collider can change the order of a
  // pair.
  return std::any_of(touching_.begin(), touching_.end(),
                     [&](const Pair& old) { return old.SameAs(pair); });
}

void TriggerContacts::Report(std::size_t entered_index) {
  ReportTo(entered_index, true);
  ReportTo(entered_index, false);
}

// Tells every running component of one side's object about the other side. The pair is looked
// up again before each call: a call may have dropped it, and with it the object.
void TriggerContacts::ReportTo(std::size_t entered_index, bool to_a) {
  if (!entered_[entered_index].a) return;
  const SceneObject& owner =
      (to_a ? entered_[entered_index].a : entered_[entered_index].b)->Owner();
  // The pair is checked before owner is touched, as the object may be gone with it. The size is
  // read anew each round because a call may change the components.
  for (std::size_t i = 0; entered_[entered_index].a && i < owner.Components().size(); ++i) {
    Component& component = *owner.Components()[i];
    if (!component.IsActiveAndEnabled()) continue;
    const Pair& pair = entered_[entered_index];
    Collider2D& other = to_a ? *pair.b : *pair.a;
    // A failure is logged and the loop goes on, so one component cannot keep the others from
    // hearing of the contact.
    try {
      component.OnTriggerEnter2D(other);
    } catch (const std::exception& e) {
      LogFailure(component, e.what());
    } catch (...) {
      LogFailure(component, "unknown failure");
    }
  }
}

}  // namespace Engine
