/*
 * Keeps enabled colliders on the registry of their kind, which the ray queries and the overlap
 * pass walk, and takes the 2D shapes afresh from the element's screen rectangle at each call, so a
 * moved element needs no update here.
 */
#include "engine/scene/Collider.h"

#include "engine/core/Element.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/RaycastHit.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneEvents.h"

namespace Engine {

void Collider::OnEnable() {
    detail::Registry<Collider>::Add(this);
    SceneEvents::Install(world());
}
void Collider::OnDisable() { detail::Registry<Collider>::Remove(this); }

void Collider2D::OnEnable() {
    detail::Registry<Collider2D>::Add(this);
    SceneEvents::Install(world());
}
void Collider2D::OnDisable() { detail::Registry<Collider2D>::Remove(this); }

Shapes::Shape2D BoxCollider2D::shape() const { return element().screenRect(); }
Shapes::Shape2D CircleCollider2D::shape() const { return Shapes::Circle{element().screenRect().center(), radius}; }

Element* RaycastHit::element() const { return collider ? &collider->element() : nullptr; }

}  // namespace Engine
