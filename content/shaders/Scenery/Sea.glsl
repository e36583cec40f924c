// Faceted water: each triangle takes its colour from how it leans, so moving vertices need no normals.
uniform vec4 _Deep, _Shallow;

vec4 Shade(vec2 uv, vec4 color) {
    vec3 normal = normalize(cross(dFdx(world), dFdy(world)));
    float lean = dot(normal.xz / normal.y, vec2(-0.5, -1.0));
    vec4 water = mix(_Deep, _Shallow, clamp(0.5 + 1.5 * lean, 0.0, 1.0));
    return water * color;
}
