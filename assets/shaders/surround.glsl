// Shows the picture in the middle fifteenth of the rectangle, and draws its edge out over the rest.
vec4 Shade() { return vertexColor * Sample(clamp(uv * 15.0 - 7.0, 0.0, 1.0)); }
