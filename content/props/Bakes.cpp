#include "content/props/Bakes.h"

namespace kestrapine::content {

Shape Loaf(Paint crust) {
  const Shape slash = Egg({0.03, 0.04, 0.12}, Cream, 4).Turned(20);
  return Dome(1, crust.Shaded(0.85), 10).FadedUp(crust.Shaded(1.12)).Scaled(0.3, 0.24, 0.2).Smooth() +
         slash.Up(0.215) + slash.At(0.12, 0.19, 0) + slash.At(-0.12, 0.19, 0);
}

Shape Baguette() {
  const Shape slash = Decal(Oval(0.04, 0.15, 4), Cream).Rolled(20).At(0, 0.5, 0.066);
  return Lathe({{0.03, 0}, {0.078, 0.1}, {0.078, 0.9}, {0.03, 1}}, Crust.Shaded(1.08), 6)
             .Turned(30)
             .Smooth(70) +
         slash.Row(4, {0, 0.19, 0}).Ring(2);
}

Shape Croissant() {
  const Shape roll = Egg({0.075, 0.09, 0.11}, Crust.Shaded(1.15), 6).At(0, 0, -0.18);
  const Shape half = roll.Scaled(0.85).Turned(35).At(0, -0.015, -0.02) +
                     Cone(0.065, 0.17, Crust, 5).Pitched(95).Turned(15).At(0.13, -0.025, -0.12);
  return (roll + half.MirroredX()).At(0, 0.085, 0.1);
}

Shape Doughnut(Paint icing) {
  return Torus(0.11, 0.065, Sponge, 8, 6).Capped(icing, 0.2).Smooth(70).Up(0.06);
}

Shape Cupcake(Paint icing) {
  return Taper(0.08, 0.12, 0.12, Crust, 8) +
         Lathe({{0.14, 0.12}, {0.12, 0.19}, {0.03, 0.27}}, icing, 8).Smooth() +
         Ball(0.04, Strawberry, 4).Up(0.29);
}

Shape Cake(float radius, Paint body, Paint icing, Paint berries) {
  return (Cylinder(0.94, 0.56, body, 12, 0) + Cylinder(0.96, 0.1, icing, 12, 0).Up(0.2) +
          Slab(Scalloped(1.03, 0.1, 8), 0.2, icing).Up(0.5) + Ball(0.15, berries, 4).At(0, 0.8, 0.74).Ring(8))
      .Scaled(radius);
}

Shape Pretzel() {
  const Path half = Curve({{0, -0.35, 0},
                           {0.35, -0.22, 0},
                           {0.46, 0.12, 0},
                           {0.24, 0.33, 0},
                           {0.02, 0.08, 0.04},
                           {-0.27, -0.33, 0.05}},
                          3);
  return Tube(half, 0.07, Crust.Shaded(1.1)).Smooth(70).Ring(2);
}

}  // namespace kestrapine::content
