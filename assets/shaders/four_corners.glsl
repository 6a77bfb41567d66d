// Mirrors a picture of a top right corner into the four corners of a frame, and draws its edges out
// between them and all around. The frame is a fifteenth of the rectangle, a corner a quarter of that.
vec4 Shade() {
  vec2 cornersFromMiddle = abs(uv - 0.5) * 15.0 * 4.0;
  return vertexColor * Sample(clamp(cornersFromMiddle - 1.0, 0.0, 1.0));
}
