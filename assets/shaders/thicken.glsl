// The outline of whatever the texture shows: a band that lies half outside its edge and half inside.
// It thus just fits a picture that is one band's width larger than the shape.

uniform vec4 _ThickColor;
// The band's width, in fractions of the texture.
uniform float _ThickX, _ThickY;

const int kRings = 6, kDirections = 32;

// Sampling repeats the texture's rim, where there is in truth nothing.
float Coverage(vec2 at) { return at == clamp(at, 0.0, 1.0) ? Sample(at).a : 0.0; }

vec4 Shade() {
  float thickened = Coverage(uv), thinned = thickened;
  for (int direction = 0; direction < kDirections; ++direction) {
    float angle = radians(360.0) * float(direction) / float(kDirections);
    vec2 reach = 0.5 * vec2(_ThickX * cos(angle), _ThickY * sin(angle));
    for (int ring = 1; ring <= kRings; ++ring) {
      float coverage = Coverage(uv + reach * float(ring) / float(kRings));
      thickened = max(thickened, coverage);
      thinned = min(thinned, coverage);
    }
  }
  return vec4(_ThickColor.rgb, _ThickColor.a * (thickened - thinned));
}
